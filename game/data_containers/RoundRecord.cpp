/*
 * Writes a round record as lines of text and reads it back. Parse expects the lines in the order
 * Write emits them and gives nothing when one does not fit or text is left over. WriteStand and
 * ReadStand must agree on the order of fields, as the values carry no labels.
 */
#include "game/data_containers/RoundRecord.h"

#include <sstream>

namespace Quillmoor::DataContainers {

namespace {

constexpr const char* HEADER = "round 1";
constexpr const char* STANDING = "now";
constexpr const char* WALKING = "walk";

void WriteStand(std::ostream& out, const RoundRecord::Stand& stand) {
    out << stand.waypoint;
    for (const float value : {stand.position.x, stand.position.y, stand.position.z, stand.rotation.w, stand.rotation.x,
                              stand.rotation.y, stand.rotation.z}) {
        out << ' ' << value;
    }
    out << ' ';
    for (const bool left : stand.starsLeft) {
        out << (left ? '1' : '0');
    }
}

// The stars are read as one word, so a line that ends before them fails. "101" becomes true,
// false, true.
bool ReadStand(std::istream& in, RoundRecord::Stand& stand) {
    std::string stars;
    in >> stand.waypoint >> stand.position.x >> stand.position.y >> stand.position.z >> stand.rotation.w >>
        stand.rotation.x >> stand.rotation.y >> stand.rotation.z >> stars;
    if (!in || stars.find_first_not_of("01") != std::string::npos) {
        return false;
    }
    stand.starsLeft.clear();
    for (const char c : stars) {
        stand.starsLeft.push_back(c == '1');
    }
    return true;
}

/// Reads one line of the form "<tag> <rest>", the rest parsed by `read`.
template <class Read> bool ReadLine(std::istream& lines, const std::string& tag, Read read) {
    std::string line;
    // The space is part of the match, so a longer word that merely begins with the tag does not
    // pass.
    if (!std::getline(lines, line) || line.rfind(tag + " ", 0) != 0) {
        return false;
    }
    std::istringstream in(line.substr(tag.size() + 1));
    std::string rest;
    // Reading one more word must fail; anything after the expected values makes the line invalid.
    return read(in) && !(in >> rest);
}

} // namespace

std::string RoundRecord::Write() const {
    std::ostringstream out;
    // Nine significant digits bring every float back unchanged.
    out.precision(9);
    out << HEADER << "\nlevel " << level << '\n';
    for (const Turn& turn : turns) {
        out << "turn " << turn.cube << ' ' << turn.dir.x << ' ' << turn.dir.y << ' ';
        WriteStand(out, turn.before);
        out << '\n';
    }
    out << (walking ? WALKING : STANDING) << ' ';
    WriteStand(out, now);
    out << '\n';
    return out.str();
}

std::optional<RoundRecord> RoundRecord::Parse(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    RoundRecord record;
    if (!std::getline(lines, line) || line != HEADER || !std::getline(lines, line) || line.rfind("level ", 0) != 0) {
        return std::nullopt;
    }
    // Everything after the six characters of "level " is the name, so it may contain spaces but
    // not a line break.
    record.level = line.substr(6);
    for (;;) {
        // The turns are not counted in the text, so the loop runs until a line is not a turn. Its
        // start is remembered because that line must be read again as the closing one.
        const std::streampos at = lines.tellg();
        Turn turn;
        const bool isTurn = ReadLine(lines, "turn", [&](std::istream& in) {
            return static_cast<bool>(in >> turn.cube >> turn.dir.x >> turn.dir.y) && ReadStand(in, turn.before);
        });
        if (!isTurn) {
            // A failed read leaves the stream in a state where seekg does nothing, so the flags
            // are cleared first. A damaged turn line also lands here, matches neither closing tag,
            // and the whole record is refused.
            lines.clear();
            lines.seekg(at);
            break;
        }
        record.turns.push_back(std::move(turn));
    }
    const std::streampos at = lines.tellg();
    auto readNow = [&](std::istream& in) { return ReadStand(in, record.now); };
    if (!ReadLine(lines, STANDING, readNow)) {
        lines.clear();
        lines.seekg(at);
        record.walking = true;
        if (!ReadLine(lines, WALKING, readNow)) {
            return std::nullopt;
        }
    }
    // The line break that ends the closing line adds no further line, but even a blank line after
    // it is refused.
    if (std::getline(lines, line)) {
        return std::nullopt;
    }
    return record;
}

} // namespace Quillmoor::DataContainers
