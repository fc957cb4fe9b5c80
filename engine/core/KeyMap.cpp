#include "backends/sdl_gl/KeyMap.h"

#include <array>
#include <utility>

namespace Backends::SdlGl {

namespace {

// Usage numbers of the USB HID keyboard page.
constexpr int HID_A = 4;
constexpr int HID_Z = 29;
constexpr int HID_1 = 30;
constexpr int HID_9 = 38;
constexpr int HID_0 = 39;
constexpr int HID_F1 = 58;
constexpr int HID_F12 = 69;

constexpr std::array<std::pair<int, Engine::Key>, 9> SINGLE_KEYS = {{
    {40, Engine::Key::Enter},
    {41, Engine::Key::Escape},
    {42, Engine::Key::Backspace},
    {43, Engine::Key::Tab},
    {44, Engine::Key::Space},
    {79, Engine::Key::Right},
    {80, Engine::Key::Left},
    {81, Engine::Key::Down},
    {82, Engine::Key::Up},
}};

Engine::Key Offset(Engine::Key first, int by) {
    return static_cast<Engine::Key>(static_cast<int>(first) + by);
}

} // namespace

std::optional<Engine::Key> KeyMap::FromScancode(int scancode) {
    if (scancode >= HID_A && scancode <= HID_Z) {
        return Offset(Engine::Key::A, scancode - HID_A);
    }
    // The number row runs 1 to 9 and then 0.
    if (scancode >= HID_1 && scancode <= HID_9) {
        return Offset(Engine::Key::Digit1, scancode - HID_1);
    }
    if (scancode == HID_0) {
        return Engine::Key::Digit0;
    }
    if (scancode >= HID_F1 && scancode <= HID_F12) {
        return Offset(Engine::Key::F1, scancode - HID_F1);
    }
    for (const auto& [code, key] : SINGLE_KEYS) {
        if (code == scancode) {
            return key;
        }
    }
    return std::nullopt;
}

} // namespace Backends::SdlGl
