/*
 * Turns browser gamepad snapshots into button changes and stick positions, one slot per pad index.
 * Poll samples the browser first, since the status calls read that sample, then compares each
 * slot's buttons with what `_held` kept from the last poll and hands the sticks to that slot's
 * StickKeys. Slots without a pad are visited too, as pads with nothing held.
 */
#include "backends/web/WebGamepads.h"

#include <algorithm>
#include <cstring>

#include "engine/core/ControllerMap.h"
#include "engine/core/Time.h"

namespace Backends::Web {

bool WebGamepads::IsStandard(const EmscriptenGamepadEvent& pad) {
    return pad.connected && std::strcmp(pad.mapping, "standard") == 0;
}

std::bitset<WebGamepads::BUTTONS> WebGamepads::Pressed(const EmscriptenGamepadEvent& pad) {
    std::bitset<BUTTONS> pressed;
    // A pad may report more buttons than the bitset has room for; the extra ones are ignored.
    const size_t count = std::min<size_t>(static_cast<size_t>(std::max(pad.numButtons, 0)), pressed.size());
    for (size_t b = 0; b < count; ++b) {
        pressed[b] = pad.digitalButton[b] != 0;
    }
    return pressed;
}

std::array<glm::vec2, 2> WebGamepads::Sticks(const EmscriptenGamepadEvent& pad) {
    std::array<glm::vec2, 2> sticks{};
    // A stick needs both its axes: with 3 axes only 0 and 1 are read, and the second stick stays
    // at zero.
    for (int x = 0; x + 1 < std::min(pad.numAxes, 4); x += 2) {
        sticks[static_cast<size_t>(x / 2)] = {static_cast<float>(pad.axis[x]), static_cast<float>(pad.axis[x + 1])};
    }
    return sticks;
}

void WebGamepads::ReportButtons(size_t slot, const std::bitset<BUTTONS>& now) {
    std::bitset<BUTTONS>& before = _held[slot];
    for (size_t b = 0; b < BUTTONS; ++b) {
        if (now[b] != before[b]) {
            if (const auto button = Engine::ControllerMap::FromStandardIndex(static_cast<int>(b))) {
                Engine::ControllerMap::Report(*button, now[b]);
            }
        }
    }
    // Saved even for buttons with no mapping, so a change is looked up once and not on every later
    // poll.
    before = now;
}

void WebGamepads::Poll() {
    // When sampling fails nothing is touched, so held buttons stay down until a later poll
    // succeeds.
    if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) {
        return;
    }
    const double now = Engine::Time::UnscaledTime();
    const int pads = std::min<int>(emscripten_get_num_gamepads(), static_cast<int>(MAX_PADS));
    for (size_t i = 0; i < MAX_PADS; ++i) {
        EmscriptenGamepadEvent pad{};
        const bool read = static_cast<int>(i) < pads &&
                          emscripten_get_gamepad_status(static_cast<int>(i), &pad) == EMSCRIPTEN_RESULT_SUCCESS;
        // A pad that is gone (or not in the standard layout) lets go of everything it held.
        const bool standard = read && IsStandard(pad);
        ReportButtons(i, standard ? Pressed(pad) : std::bitset<BUTTONS>());
        const std::array<glm::vec2, 2> sticks = standard ? Sticks(pad) : std::array<glm::vec2, 2>{};
        _sticks[i].Follow(sticks, now);
    }
}

} // namespace Backends::Web
