/*
 * Turns UTF-8 text into styled code points in one forward pass. RichText::Parse hands each '<' to
 * TagAt, which cuts out a candidate tag; StyleStack::Apply then either changes the open styles and
 * has the tag skipped, or refuses it, and the '<' is decoded like other text. DecodeUtf8 yields
 * one code point at a time, and the styles open at that moment are copied into it.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace Engine {

namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};

// Names are lower case here but matched in any case. Both spellings of gray share one value, and
// green is half strength, not full.
constexpr std::array<NamedColor, 12> NAMED_COLORS = {{
    {"black", {0.f, 0.f, 0.f}},
    {"blue", {0.f, 0.f, 1.f}},
    {"cyan", {0.f, 1.f, 1.f}},
    {"gray", {0.5f, 0.5f, 0.5f}},
    {"grey", {0.5f, 0.5f, 0.5f}},
    {"green", {0.f, 0.5f, 0.f}},
    {"magenta", {1.f, 0.f, 1.f}},
    {"orange", {1.f, 0.65f, 0.f}},
    {"purple", {0.5f, 0.f, 0.5f}},
    {"red", {1.f, 0.f, 0.f}},
    {"white", {1.f, 1.f, 1.f}},
    {"yellow", {1.f, 0.92f, 0.016f}},
}};

char Lower(char c) {
    // The cast matters: std::tolower is undefined for negative values, which non-ASCII bytes have
    // where char is signed.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Compares without copying: tags are read in place, so no tag costs an allocation.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    // The size test must come first, because std::equal reads prefix.size() characters from text.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) { return Lower(a) == Lower(b); });
}

bool EqualsIgnoringCase(std::string_view text, std::string_view other) {
    return text.size() == other.size() && StartsWithIgnoringCase(text, other);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    c = Lower(c);
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

std::optional<Color> ParseHex(std::string_view digits) {
    const size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) {
        return std::nullopt;
    }
    // Three or four digits give one digit per channel, six or eight give two; with three or six
    // the alpha keeps its preset 1. For f80 the channels are 15 * 17 = 255, 8 * 17 = 136 and 0,
    // each then divided by 255.
    const size_t width = n <= 4 ? 1 : 2;
    std::array<float, 4> channels = {0.f, 0.f, 0.f, 1.f};
    for (size_t c = 0; c < n / width; ++c) {
        int value = 0;
        for (size_t k = 0; k < width; ++k) {
            const int digit = HexDigit(digits[c * width + k]);
            if (digit < 0) {
                return std::nullopt;
            }
            value = value * 16 + digit;
        }
        // A single digit stands for itself repeated: #f80 is #ff8800.
        channels[c] = float(width == 1 ? value * 17 : value) / 255.f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

std::string_view Unquote(std::string_view value) {
    // Only a matching pair is removed, and the size test keeps a lone quote from counting as both
    // ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// Open styles while the text is read.
class StyleStack {
public:
    explicit StyleStack(Color base) : _colors{base} {}

    // Applies the tag between '<' and '>'; false when it is not a tag this reader knows (or a
    // closing tag with nothing to close), which leaves it in the text.
    bool Apply(std::string_view tag) {
        if (EqualsIgnoringCase(tag, "b")) {
            ++_bold;
            return true;
        }
        if (EqualsIgnoringCase(tag, "/b")) {
            if (_bold == 0) {
                return false;
            }
            --_bold;
            return true;
        }
        if (EqualsIgnoringCase(tag, "/color")) {
            // The bottom entry is the base colour and is never popped, so Style can always read
            // back().
            if (_colors.size() == 1) {
                return false;
            }
            _colors.pop_back();
            return true;
        }
        constexpr std::string_view COLOR_TAG = "color=";
        if (StartsWithIgnoringCase(tag, COLOR_TAG)) {
            if (auto color = RichText::ParseColor(tag.substr(COLOR_TAG.size()))) {
                _colors.push_back(*color);
                return true;
            }
        }
        return false;
    }

    StyledChar Style(char32_t codepoint) const { return {codepoint, _colors.back(), _bold > 0}; }

private:
    std::vector<Color> _colors;
    // A count, not a flag, so that closing an inner bold leaves the outer one open. It is kept
    // apart from the colours, so bold and colour tags may close in either order.
    int _bold = 0;
};

// The text between the '<' at `at` and the next '>', when that is close enough to be a tag. The
// search stops after the longest tag, so a text of many '<' and no '>' is read in linear time.
std::optional<std::string_view> TagAt(std::string_view text, size_t at) {
    // One more than the longest tag, to leave room for its '>'.
    const std::string_view rest = text.substr(at + 1, RichText::MAX_TAG_LENGTH + 1);
    const size_t close = rest.find('>');
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    return rest.substr(0, close);
}

} // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    value = Unquote(value);
    if (!value.empty() && value.front() == '#') {
        return ParseHex(value.substr(1));
    }
    for (const NamedColor& named : NAMED_COLORS) {
        if (EqualsIgnoringCase(value, named.name)) {
            return named.color;
        }
    }
    return std::nullopt;
}

char32_t RichText::DecodeUtf8(std::string_view text, size_t& at) {
    // Needs at < text.size(). The lead byte is consumed before any check, so each call advances
    // and the loop in Parse ends.
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) {
        return lead;
    }
    int extra = 0;
    char32_t codepoint = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        codepoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        codepoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        codepoint = lead & 0x07;
    } else {
        return REPLACEMENT;
    }
    for (int k = 0; k < extra; ++k) {
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) {
            // The byte that broke the sequence is not consumed, so the next call reads it afresh.
            return REPLACEMENT;
        }
        // Each continuation byte adds six low bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        codepoint = (codepoint << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    return codepoint;
}

std::vector<StyledChar> RichText::Parse(std::string_view text, Color baseColor) {
    std::vector<StyledChar> out;
    out.reserve(text.size()); // a character per byte at most
    StyleStack styles(baseColor);
    size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '<') {
            if (const auto tag = TagAt(text, at); tag && styles.Apply(*tag)) {
                // Skips the tag and its two brackets. After a refused tag reading resumes just
                // past the '<', so a real tag starting inside the refused text is still found.
                at += tag->size() + 2;
                continue;
            }
        }
        const char32_t codepoint = DecodeUtf8(text, at);
        out.push_back(styles.Style(codepoint));
    }
    return out;
}

} // namespace Engine
