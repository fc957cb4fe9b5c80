#include "backends/web/WebGamepads.h"

#include <algorithm>
#include <cstring>

#include "engine/core/ControllerMap.h"

namespace Backends::Web {

std::bitset<WebGamepads::BUTTONS> WebGamepads::Pressed(const EmscriptenGamepadEvent& pad) {
    std::bitset<BUTTONS> pressed;
    if (!pad.connected || std::strcmp(pad.mapping, "standard") != 0) {
        return pressed;
    }
    const size_t count = std::min<size_t>(static_cast<size_t>(std::max(pad.numButtons, 0)), pressed.size());
    for (size_t b = 0; b < count; ++b) {
        pressed[b] = pad.digitalButton[b] != 0;
    }
    return pressed;
}

void WebGamepads::Poll() {
    if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) {
        return;
    }
    const int pads = std::min<int>(emscripten_get_num_gamepads(), static_cast<int>(MAX_PADS));
    for (int i = 0; i < static_cast<int>(MAX_PADS); ++i) {
        EmscriptenGamepadEvent pad{};
        const bool read = i < pads && emscripten_get_gamepad_status(i, &pad) == EMSCRIPTEN_RESULT_SUCCESS;
        // A pad that is gone lets go of everything it held.
        const std::bitset<BUTTONS> now = read ? Pressed(pad) : std::bitset<BUTTONS>();
        std::bitset<BUTTONS>& before = _held[static_cast<size_t>(i)];
        for (size_t b = 0; b < BUTTONS; ++b) {
            if (now[b] != before[b]) {
                if (const auto button = Engine::ControllerMap::FromStandardIndex(static_cast<int>(b))) {
                    Engine::ControllerMap::Report(*button, now[b]);
                }
            }
        }
        before = now;
    }
}

} // namespace Backends::Web
