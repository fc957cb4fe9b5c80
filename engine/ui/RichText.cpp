#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace Engine {

namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};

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

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

std::optional<Color> ParseHex(std::string_view digits) {
    const size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) {
        return std::nullopt;
    }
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
        const std::string lower = Lower(tag);
        if (lower == "b") {
            ++_bold;
            return true;
        }
        if (lower == "/b") {
            if (_bold == 0) {
                return false;
            }
            --_bold;
            return true;
        }
        if (lower == "/color") {
            if (_colors.size() == 1) {
                return false;
            }
            _colors.pop_back();
            return true;
        }
        constexpr std::string_view COLOR_TAG = "color=";
        if (lower.rfind(COLOR_TAG, 0) == 0) {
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
    int _bold = 0;
};

} // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    value = Unquote(value);
    if (!value.empty() && value.front() == '#') {
        return ParseHex(value.substr(1));
    }
    const std::string lower = Lower(value);
    for (const NamedColor& named : NAMED_COLORS) {
        if (named.name == lower) {
            return named.color;
        }
    }
    return std::nullopt;
}

char32_t RichText::DecodeUtf8(std::string_view text, size_t& at) {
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
            return REPLACEMENT;
        }
        codepoint = (codepoint << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    return codepoint;
}

std::vector<StyledChar> RichText::Parse(std::string_view text, Color baseColor) {
    std::vector<StyledChar> out;
    StyleStack styles(baseColor);
    size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '<') {
            const size_t close = text.find('>', at + 1);
            if (close != std::string_view::npos && styles.Apply(text.substr(at + 1, close - at - 1))) {
                at = close + 1;
                continue;
            }
        }
        const char32_t codepoint = DecodeUtf8(text, at);
        out.push_back(styles.Style(codepoint));
    }
    return out;
}

} // namespace Engine
