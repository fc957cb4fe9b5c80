// The page's game controllers through the browser's gamepad API: once a frame the pads are
// sampled; every button of a pad in the standard layout that went down or up since the last
// sample reaches the engine through the controller map, and the pad's two sticks press the arrow
// keys (Engine::StickKeys), so a pad plays as the keyboard does. The triggers press nothing. Pads
// in other layouts number their buttons and axes in their own ways and are left alone.
#pragma once

#include <array>
#include <bitset>

#include <emscripten/html5.h>
#include <glm/vec2.hpp>

#include "engine/core/ControllerButton.h"
#include "engine/core/StickKeys.h"

namespace Backends::Web {

class WebGamepads {
public:
    /// Reads the pads and reports the buttons that changed and where the sticks stand.
    void Poll();

private:
    static constexpr size_t MAX_PADS = 4;
    static constexpr size_t BUTTONS = static_cast<size_t>(Engine::ControllerButton::Count);

    static bool IsStandard(const EmscriptenGamepadEvent& pad);
    /// The buttons a standard-layout `pad` holds down.
    static std::bitset<BUTTONS> Pressed(const EmscriptenGamepadEvent& pad);
    /// The sticks of a standard-layout `pad`: axes 0 and 1 are the left one, 2 and 3 the right; a
    /// stick the pad lacks stands at rest. In place, since it runs every frame for every pad.
    static std::array<glm::vec2, 2> Sticks(const EmscriptenGamepadEvent& pad);
    /// Reports the buttons of pad `slot` that changed to `now`.
    void ReportButtons(size_t slot, const std::bitset<BUTTONS>& now);

    std::array<std::bitset<BUTTONS>, MAX_PADS> _held;
    std::array<Engine::StickKeys, MAX_PADS> _sticks;
};

} // namespace Backends::Web
