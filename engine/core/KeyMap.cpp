/*
 * Translates a scancode by arithmetic where letters, digits and function keys run in sequence,
 * then by a small table searched in order; a code found in neither gives nothing.
 */
#include "engine/core/KeyMap.h"

#include <array>
#include <utility>

namespace Engine {

namespace {

// Usage numbers of the USB HID keyboard page.
constexpr int HID_A = 4;
constexpr int HID_Z = 29;
constexpr int HID_1 = 30;
constexpr int HID_9 = 38;
constexpr int HID_0 = 39;
constexpr int HID_F1 = 58;
constexpr int HID_F12 = 69;

// The number of rows is part of the type, so adding a key means raising it too.
constexpr std::array<std::pair<int, Key>, 14> SINGLE_KEYS = {{
    {40, Key::Enter},
    {41, Key::Escape},
    {42, Key::Backspace},
    {43, Key::Tab},
    {44, Key::Space},
    {79, Key::Right},
    {80, Key::Left},
    {81, Key::Down},
    {82, Key::Up},
    {88, Key::KeypadEnter},
    {224, Key::LeftControl},
    {225, Key::LeftShift},
    {228, Key::RightControl},
    {229, Key::RightShift},
}};

// Relies on the Key values after the first running in the same order as the scancodes, without
// gaps: scancode 6 becomes Key::A plus 2. Reordering those enumerators would silently remap keys.
Key Offset(Key first, int by) {
    return static_cast<Key>(static_cast<int>(first) + by);
}

} // namespace

std::optional<Key> KeyMap::FromScancode(int scancode) {
    if (scancode >= HID_A && scancode <= HID_Z) {
        return Offset(Key::A, scancode - HID_A);
    }
    // The number row runs 1 to 9 and then 0.
    if (scancode >= HID_1 && scancode <= HID_9) {
        return Offset(Key::Digit1, scancode - HID_1);
    }
    if (scancode == HID_0) {
        return Key::Digit0;
    }
    if (scancode >= HID_F1 && scancode <= HID_F12) {
        return Offset(Key::F1, scancode - HID_F1);
    }
    for (const auto& [code, key] : SINGLE_KEYS) {
        if (code == scancode) {
            return key;
        }
    }
    return std::nullopt;
}

} // namespace Engine
