// The page's game controllers through the browser's gamepad API: once a frame the pads are
// sampled, and every button of a pad in the standard layout that went down or up since the last
// sample reaches the engine through the controller map, so a pad plays as the keyboard does.
// Pads in other layouts number their buttons in their own ways and are left alone.
#pragma once

#include <array>
#include <bitset>

#include <emscripten/html5.h>

#include "engine/core/ControllerButton.h"

namespace Backends::Web {

class WebGamepads {
public:
    /// Reads the pads and reports the buttons that changed.
    void Poll();

private:
    static constexpr size_t MAX_PADS = 4;
    static constexpr size_t BUTTONS = static_cast<size_t>(Engine::ControllerButton::Count);

    /// The buttons `pad` holds down; none for a pad that is gone or not in the standard layout.
    static std::bitset<BUTTONS> Pressed(const EmscriptenGamepadEvent& pad);

    std::array<std::bitset<BUTTONS>, MAX_PADS> _held;
};

} // namespace Backends::Web
