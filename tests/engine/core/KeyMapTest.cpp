/*
 * Checks the table that turns USB keyboard scancodes into engine keys, including codes that must
 * give no key.
 */
#include <gtest/gtest.h>

#include "engine/core/KeyMap.h"

namespace {

using Engine::Key;
using Engine::KeyMap;

TEST(KeyMapTest, UsbScancodesNameTheEngineKeys) {
    // Digits run from 1 to 9 at 30 to 38 with 0 after them at 39, so a plain offset from Digit0
    // would be wrong. The empty rows sit next to mapped ones, such as 3 before A, 57 before F1 and
    // 70 after F12, to catch ranges that reach one too far.
    const struct {
        int scancode;
        std::optional<Key> key;
    } cases[] = {
        {4, Key::A},
        {21, Key::R},
        {29, Key::Z},
        {30, Key::Digit1},
        {38, Key::Digit9},
        {39, Key::Digit0},
        {40, Key::Enter},
        {41, Key::Escape},
        {42, Key::Backspace},
        {43, Key::Tab},
        {44, Key::Space},
        {58, Key::F1},
        {68, Key::F11},
        {69, Key::F12},
        {79, Key::Right},
        {80, Key::Left},
        {81, Key::Down},
        {82, Key::Up},
        {88, Key::KeypadEnter},
        {0, std::nullopt},
        {3, std::nullopt},
        {57, std::nullopt},
        {70, std::nullopt},
        {224, Key::LeftControl},
        {225, Key::LeftShift},
        {228, Key::RightControl},
        {229, Key::RightShift},
        {226, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeyMap::FromScancode(c.scancode), c.key) << "scancode " << c.scancode;
    }
}

} // namespace
