/*
 * Converts levels between JSON text and a LevelDescription. Loading reads the file, parses the
 * JSON, reads the fields and then checks the cells against the grid and each other; the first
 * problem stops it and becomes one error text with the origin in front. The readers throw a field
 * error for a missing or wrongly shaped value and a Refusal for a broken rule of the level format,
 * and Parse catches both. Formatting goes the other way, building the text by hand in a fixed
 * layout and leaving out optional values that are unset or equal to their defaults.
 */
#include "game/data_containers/LevelFile.h"

#include <cstdio>
#include <set>
#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/data/JsonFields.h"
#include "engine/data/JsonReader.h"
#include "engine/data/TextFile.h"

namespace Quillmoor::DataContainers {

namespace {

using Bramblekit::Utilities::Int2;

// A reason the file is refused; the reader turns it into one error line.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Without this check a misspelt optional key would silently leave its default in place. `where` is
// the parent's path ending in a dot, or empty at the top level, so a stray key is shown as, say,
// "cubes[2].colour".
void RejectUnknownKeys(const nlohmann::json& object, const std::set<std::string>& allowed, const std::string& where) {
    for (const auto& [key, value] : object.items()) {
        if (allowed.count(key) == 0) {
            throw Refusal("unknown key \"" + where + key + "\"");
        }
    }
}

// Checks the shape but not the range, because it reads both grid cells and the grid's size; the
// callers apply the limits.
Int2 ReadCell(const nlohmann::json& value, const std::string& path) {
    auto pair = Engine::JsonFields::Convert<std::vector<int>>(value, path);
    if (pair.size() != 2) {
        throw Engine::JsonFieldError(path, "must be an array of two whole numbers");
    }
    return {pair[0], pair[1]};
}

glm::vec3 ReadPoint(const nlohmann::json& value, const std::string& path) {
    auto triple = Engine::JsonFields::Convert<std::vector<float>>(value, path);
    if (triple.size() != 3) {
        throw Engine::JsonFieldError(path, "must be an array of three numbers");
    }
    return {triple[0], triple[1], triple[2]};
}

// The result refers into `object` and must not outlive it. `path` serves only the error, since
// `key` alone would not tell which list entry lacks the value.
const nlohmann::json& Field(const nlohmann::json& object, const std::string& key, const std::string& path) {
    auto found = object.find(key);
    if (found == object.end()) {
        throw Engine::JsonFieldError(path, "missing");
    }
    return *found;
}

WaypointDescription ReadWaypoint(const nlohmann::json& json, const std::string& path) {
    Engine::JsonFields fields(json);
    RejectUnknownKeys(json, {"cell", "starSpinSpeed", "playerPassable", "objectPassable"}, path + ".");
    WaypointDescription waypoint;
    waypoint.cell = ReadCell(Field(json, "cell", path + ".cell"), path + ".cell");
    // The struct's own initial values are the fallbacks, the same ones WaypointText compares
    // against when it decides what to leave out.
    waypoint.starSpinSpeed = fields.GetOr<float>("starSpinSpeed", waypoint.starSpinSpeed);
    waypoint.playerPassable = fields.GetOr<bool>("playerPassable", waypoint.playerPassable);
    waypoint.objectPassable = fields.GetOr<bool>("objectPassable", waypoint.objectPassable);
    return waypoint;
}

CubeDescription ReadCube(const nlohmann::json& json, const std::string& path) {
    Engine::JsonFields fields(json);
    RejectUnknownKeys(json, {"cell", "walkable", "objectPassable"}, path + ".");
    CubeDescription cube;
    cube.cell = ReadCell(Field(json, "cell", path + ".cell"), path + ".cell");
    cube.objectPassable = fields.GetOr<bool>("objectPassable", cube.objectPassable);
    auto names = Engine::JsonFields::Convert<std::vector<std::string>>(Field(json, "walkable", path + ".walkable"),
                                                                       path + ".walkable");
    for (const std::string& name : names) {
        auto side = Components::CubeSideFromName(name);
        if (!side) {
            throw Refusal("unknown face \"" + name + "\" in " + path + ".walkable");
        }
        // Repeats are refused, so the list cannot outgrow the number of distinct faces and a plain
        // scan is enough. An empty list is accepted, but the key itself is required.
        for (Components::CubeSides taken : cube.walkable) {
            if (taken == *side) {
                throw Refusal("face \"" + name + "\" repeated in " + path + ".walkable");
            }
        }
        cube.walkable.push_back(*side);
    }
    return cube;
}

// The key must be present, though its array may be empty. `read` receives each element with its
// indexed path, such as "waypoints[1]", from which the element readers build longer ones like
// "waypoints[1].cell".
template <class T, class Read> std::vector<T> ReadList(const nlohmann::json& root, const std::string& key, Read read) {
    const nlohmann::json& list = Field(root, key, key);
    if (!list.is_array()) {
        throw Engine::JsonFieldError(key, "must be an array");
    }
    std::vector<T> items;
    for (size_t i = 0; i < list.size(); ++i) {
        items.push_back(read(list[i], key + "[" + std::to_string(i) + "]"));
    }
    return items;
}

// Waypoints and cubes share one `taken` set, so a cube on a waypoint's cell is refused just as two
// cubes in one cell are.
void CheckCells(const LevelDescription& level) {
    std::set<std::pair<int, int>> taken;
    auto place = [&](Int2 cell, const std::string& what) {
        if (!cell.CheckIfInBounds(level.size)) {
            throw Refusal(Engine::Format("{0} cell [{1}, {2}] is outside the {3}x{4} grid", what, cell.x, cell.y,
                                         level.size.x, level.size.y));
        }
        // The insertion both tests and records the cell: `second` is false when it was already
        // there.
        if (!taken.insert({cell.x, cell.y}).second) {
            throw Refusal(Engine::Format("two elements in cell [{0}, {1}]", cell.x, cell.y));
        }
    };
    for (size_t i = 0; i < level.waypoints.size(); ++i) {
        place(level.waypoints[i].cell, "waypoints[" + std::to_string(i) + "]");
    }
    for (size_t i = 0; i < level.cubes.size(); ++i) {
        place(level.cubes[i].cell, "cubes[" + std::to_string(i) + "]");
    }
}

LevelDescription ReadLevel(const nlohmann::json& root) {
    if (!root.is_object()) {
        throw Refusal("a level file holds one JSON object");
    }
    Engine::JsonFields fields(root);
    // Checked before the keys, so a file in another format is refused for its format number and
    // not for a key that this reader does not know.
    const int format = fields.Get<int>("format");
    if (format != LevelDescription::FORMAT) {
        throw Refusal(
            Engine::Format("unsupported format {0} (this game reads format {1})", format, LevelDescription::FORMAT));
    }
    RejectUnknownKeys(root, {"format", "name", "size", "par", "center", "waypoints", "cubes"}, "");
    LevelDescription level;
    level.name = fields.Get<std::string>("name");
    level.size = ReadCell(Field(root, "size", "size"), "size");
    // Limiting both sides here keeps the grid to at most 16 * 16 = 256 cells.
    if (level.size.x < 1 || level.size.y < 1 || level.size.x > LevelDescription::MAX_SIDE ||
        level.size.y > LevelDescription::MAX_SIDE) {
        throw Refusal(Engine::Format("size [{0}, {1}] is out of range (each side 1 to {2})", level.size.x, level.size.y,
                                     LevelDescription::MAX_SIDE));
    }
    if (fields.Has("par")) {
        level.par = fields.Get<int>("par");
    }
    if (fields.Has("center")) {
        level.center = ReadPoint(root.at("center"), "center");
    }
    level.waypoints = ReadList<WaypointDescription>(root, "waypoints", ReadWaypoint);
    level.cubes = ReadList<CubeDescription>(root, "cubes", ReadCube);
    // Waypoint 0 is where the character starts, so a second one is the least that gives it
    // somewhere to go.
    if (level.waypoints.size() < 2) {
        throw Refusal(Engine::Format("a level needs at least two waypoints, this one has {0}", level.waypoints.size()));
    }
    // Needs the size and both lists, so it runs once they are all read.
    CheckCells(level);
    return level;
}

std::string CellText(Int2 cell) {
    return "[" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + "]";
}

// Nine significant digits bring any finite 32-bit float back unchanged. The cost is longer text
// for some values: 90 stays "90", but 0.1 becomes "0.100000001".
std::string NumberText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", double(value));
    return text;
}

std::string WaypointText(const WaypointDescription& waypoint) {
    const WaypointDescription defaults;
    std::string text = "{\"cell\": " + CellText(waypoint.cell);
    if (waypoint.starSpinSpeed != defaults.starSpinSpeed) {
        text += ", \"starSpinSpeed\": " + NumberText(waypoint.starSpinSpeed);
    }
    if (waypoint.playerPassable != defaults.playerPassable) {
        text += waypoint.playerPassable ? ", \"playerPassable\": true" : ", \"playerPassable\": false";
    }
    if (waypoint.objectPassable != defaults.objectPassable) {
        text += waypoint.objectPassable ? ", \"objectPassable\": true" : ", \"objectPassable\": false";
    }
    return text + "}";
}

// `walkable` is written even when empty, because ReadCube requires it.
std::string CubeText(const CubeDescription& cube) {
    std::string text = "{\"cell\": " + CellText(cube.cell) + ", \"walkable\": [";
    for (size_t i = 0; i < cube.walkable.size(); ++i) {
        text += (i ? ", \"" : "\"") + std::string(Components::ToString(cube.walkable[i])) + "\"";
    }
    text += "]";
    // Counts on false being the struct's default; if that changes, this condition must change with
    // it.
    if (cube.objectPassable) {
        text += ", \"objectPassable\": true";
    }
    return text + "}";
}

/// `items` as the lines of an array at two levels of indentation.
template <class T, class Text> std::string ListText(const std::vector<T>& items, Text text) {
    std::string lines;
    for (size_t i = 0; i < items.size(); ++i) {
        // JSON allows no comma after the last item. An empty list gives no lines at all, which
        // still leaves a valid empty array.
        lines += "    " + text(items[i]) + (i + 1 < items.size() ? ",\n" : "\n");
    }
    return lines;
}

} // namespace

// Applies none of the level rules itself; they are enforced when the text is read back through
// Parse.
std::string LevelFile::Format(const LevelDescription& level) {
    std::string text = "{\n  \"format\": " + std::to_string(LevelDescription::FORMAT) + ",\n";
    // dump() adds the quotes and escapes the name, which could otherwise break the hand-built
    // text. It throws when the name is not valid UTF-8.
    text += "  \"name\": " + nlohmann::json(level.name).dump() + ",\n";
    text += "  \"size\": " + CellText(level.size) + ",\n";
    if (level.par) {
        text += "  \"par\": " + std::to_string(*level.par) + ",\n";
    }
    if (level.center) {
        text += "  \"center\": [" + NumberText(level.center->x) + ", " + NumberText(level.center->y) + ", " +
                NumberText(level.center->z) + "],\n";
    }
    text += "  \"waypoints\": [\n" + ListText(level.waypoints, WaypointText) + "  ],\n";
    text += "  \"cubes\": [\n" + ListText(level.cubes, CubeText) + "  ]\n}\n";
    return text;
}

// `error` is set only on failure, so success is told by the returned optional and not by an empty
// `error`. Exceptions other than the two caught below pass on to the caller.
std::optional<LevelDescription> LevelFile::Parse(std::string_view text, const std::string& origin, std::string& error) {
    Engine::JsonParseError parseError;
    auto json = Engine::JsonReader::Parse(text, parseError);
    if (!json) {
        error = Engine::Format("{0}: malformed JSON at byte {1}: {2}", origin, parseError.byte, parseError.reason);
        return std::nullopt;
    }
    try {
        return ReadLevel(*json);
    } catch (const Engine::JsonFieldError& failure) {
        error = origin + ": " + failure.what();
    } catch (const Refusal& failure) {
        error = origin + ": " + failure.what();
    }
    return std::nullopt;
}

std::optional<LevelDescription> LevelFile::Load(const std::filesystem::path& path, std::string& error) {
    const std::optional<std::string> text = Engine::TextFile::Read(path, Engine::TextFile::MAX_ASSET_BYTES, error);
    if (!text) {
        // The right side is built in full before the assignment, so the reader's reason survives
        // behind the path.
        error = path.string() + ": " + error;
        return std::nullopt;
    }
    // The path goes in as the origin, so Parse puts it in front of its own errors and nothing is
    // added here.
    return Parse(*text, path.string(), error);
}

} // namespace Quillmoor::DataContainers
