// One character of a label after its rich-text tags are read: the code point to draw and the
// style the open tags gave it.
#pragma once

#include "engine/render/Color.h"

namespace Engine {

struct StyledChar {
    bool operator==(const StyledChar&) const = default;

    char32_t codepoint = 0;
    Color color;
    bool bold = false;
};

} // namespace Engine
