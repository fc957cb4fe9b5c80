// One entry of the debug options panel: an operation a tester invokes, or a whole-number
// property the panel shows and lets them edit. The panel calls back into the game; it keeps no
// state of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Engine {

struct DebugOption {
    std::string name;                   // shown on the panel; default empty
    std::function<void()> invoke;       // set for an operation; default none
    std::function<int32_t()> read;      // set for a property; default none
    std::function<void(int32_t)> write; // set for a property; default none

    bool IsOperation() const { return static_cast<bool>(invoke); }
};

} // namespace Engine
