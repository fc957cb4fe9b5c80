// Reads a label's rich text into styled characters. Tags: <b>…</b> for bold, and
// <color=VALUE>…</color> with VALUE #rgb, #rgba, #rrggbb, #rrggbbaa or one of the names black,
// blue, cyan, gray, grey, green, magenta, orange, purple, red, white and yellow (optionally in
// quotes). Tags nest; a closing tag with nothing open, or any tag not understood, stays in the
// text as written. The text is UTF-8; a malformed byte reads as U+FFFD.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/ui/StyledChar.h"

namespace Engine {

class RichText {
public:
    static std::vector<StyledChar> Parse(std::string_view text, Color baseColor);
    /// The colour a <color=…> value names; nothing when it names none.
    static std::optional<Color> ParseColor(std::string_view value);
    /// The next code point of UTF-8 `text` from `at`, which moves past it.
    static char32_t DecodeUtf8(std::string_view text, size_t& at);

    static constexpr char32_t REPLACEMENT = 0xFFFD;
    /// The longest text between '<' and '>' that can be a tag: "color='#rrggbbaa'".
    static constexpr size_t MAX_TAG_LENGTH = 17;
};

} // namespace Engine
