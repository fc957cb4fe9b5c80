/*
 * Turns controller button changes into key presses and releases through one constant table. A
 * backend's raw index can first be checked and converted to a button, which is then reported with
 * its new state. Press and release look up the same entry, so both act on the same keys.
 */
#include "engine/core/ControllerMap.h"

#include <array>
#include <utility>

#include "engine/core/Keyboard.h"

namespace Engine {

namespace {

constexpr std::array<std::pair<ControllerButton, ControllerMap::Action>, 11> ACTIONS = {{
    {ControllerButton::DpadUp, {Key::Up}},
    {ControllerButton::DpadDown, {Key::Down}},
    {ControllerButton::DpadLeft, {Key::Left}},
    {ControllerButton::DpadRight, {Key::Right}},
    {ControllerButton::A, {Key::Enter}},
    {ControllerButton::B, {Key::Escape}},
    {ControllerButton::Start, {Key::Escape}},
    {ControllerButton::RightShoulder, {Key::Tab}},
    {ControllerButton::LeftShoulder, {Key::Tab, true}},
    {ControllerButton::X, {Key::Z}},
    {ControllerButton::Y, {Key::H}},
}};

} // namespace

std::optional<ControllerMap::Action> ControllerMap::For(ControllerButton button) {
    // Buttons without an entry, such as the triggers, fall through to the empty result.
    for (const auto& [mapped, action] : ACTIONS) {
        if (mapped == button) {
            return action;
        }
    }
    return std::nullopt;
}

std::optional<ControllerButton> ControllerMap::FromStandardIndex(int index) {
    // Count is 17, so 16 still gives Guide while 17 and -1 give nothing.
    if (index < 0 || index >= static_cast<int>(ControllerButton::Count)) {
        return std::nullopt;
    }
    return static_cast<ControllerButton>(index);
}

void ControllerMap::Report(ControllerButton button, bool down) {
    const std::optional<Action> action = For(button);
    if (!action) {
        return;
    }
    // Shift goes down before the key and up after it, as a player's fingers would.
    if (down) {
        if (action->withShift) {
            Keyboard::Press(Key::LeftShift);
        }
        Keyboard::Press(action->key);
        return;
    }
    // For the left shoulder the whole sequence is LeftShift down, Tab down, Tab up, LeftShift up.
    Keyboard::Release(action->key);
    if (action->withShift) {
        Keyboard::Release(Key::LeftShift);
    }
}

} // namespace Engine
