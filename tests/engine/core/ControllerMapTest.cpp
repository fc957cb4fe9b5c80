// A controller's buttons stand for keys: the table the game plays by, the standard layout's
// numbering, and the key presses (with Shift around the left shoulder's Tab) a report makes.
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/ControllerMap.h"
#include "engine/core/Keyboard.h"

#include "tests/support/EngineHost.h"

namespace {

using Engine::ControllerButton;
using Engine::ControllerMap;
using Engine::Key;
using Engine::Keyboard;

TEST(ControllerMapTest, EachMappedButtonStandsForItsKey) {
    struct Case {
        ControllerButton button;
        Key key;
        // Tells the two shoulders apart, since both stand for Tab.
        bool withShift;
    };
    // The mapping is not one to one: B and Start both give Escape, so a key cannot be traced back
    // to a single button.
    const Case cases[] = {
        {ControllerButton::DpadUp, Key::Up, false},
        {ControllerButton::DpadDown, Key::Down, false},
        {ControllerButton::DpadLeft, Key::Left, false},
        {ControllerButton::DpadRight, Key::Right, false},
        {ControllerButton::A, Key::Enter, false},
        {ControllerButton::B, Key::Escape, false},
        {ControllerButton::Start, Key::Escape, false},
        {ControllerButton::RightShoulder, Key::Tab, false},
        {ControllerButton::LeftShoulder, Key::Tab, true},
        {ControllerButton::X, Key::Z, false},
        {ControllerButton::Y, Key::H, false},
    };
    for (const Case& c : cases) {
        // An empty result means the button has no key, so it is asserted before the fields are
        // read.
        const std::optional<ControllerMap::Action> action = ControllerMap::For(c.button);
        ASSERT_TRUE(action) << static_cast<int>(c.button);
        EXPECT_EQ(action->key, c.key) << static_cast<int>(c.button);
        EXPECT_EQ(action->withShift, c.withShift) << static_cast<int>(c.button);
    }
    for (ControllerButton unmapped : {ControllerButton::Back, ControllerButton::Guide, ControllerButton::LeftStick,
                                      ControllerButton::LeftTrigger}) {
        EXPECT_FALSE(ControllerMap::For(unmapped)) << static_cast<int>(unmapped);
    }
}

// Samples the index range and both of its edges: 16 is the last index with a button, while 17 and
// -1 give an empty result instead of a button.
TEST(ControllerMapTest, TheStandardLayoutNumbersTheButtons) {
    EXPECT_EQ(ControllerMap::FromStandardIndex(0), ControllerButton::A);
    EXPECT_EQ(ControllerMap::FromStandardIndex(9), ControllerButton::Start);
    EXPECT_EQ(ControllerMap::FromStandardIndex(12), ControllerButton::DpadUp);
    EXPECT_EQ(ControllerMap::FromStandardIndex(16), ControllerButton::Guide);
    EXPECT_FALSE(ControllerMap::FromStandardIndex(17));
    EXPECT_FALSE(ControllerMap::FromStandardIndex(-1));
}

TEST(ControllerMapTest, AReportPressesAndReleasesTheKeyWithShiftAroundTheLeftShoulder) {
    Testing::EngineHost host; // a fresh keyboard
    ControllerMap::Report(ControllerButton::LeftShoulder, true);
    // No frame is stepped between report and check, so the press must be visible as soon as Report
    // returns.
    EXPECT_TRUE(Keyboard::WasPressedThisFrame(Key::Tab));
    EXPECT_TRUE(Keyboard::IsHeld(Key::LeftShift));
    ControllerMap::Report(ControllerButton::LeftShoulder, false);
    // One release has to lift both keys; a Shift left behind would alter the presses that follow.
    EXPECT_FALSE(Keyboard::IsHeld(Key::Tab));
    EXPECT_FALSE(Keyboard::IsHeld(Key::LeftShift));

    ControllerMap::Report(ControllerButton::A, true);
    EXPECT_TRUE(Keyboard::IsHeld(Key::Enter));
    // Only an action with withShift set touches Shift, so A presses Enter alone.
    EXPECT_FALSE(Keyboard::IsHeld(Key::LeftShift));
    ControllerMap::Report(ControllerButton::A, false);
    ControllerMap::Report(ControllerButton::Back, true); // unmapped: no key at all
    // Walks the keys by number, which relies on their values running from zero up to Key::Count.
    // Besides the unmapped button, the sweep confirms that releasing A let go of Enter.
    for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
        EXPECT_FALSE(Keyboard::IsHeld(static_cast<Key>(k))) << k;
    }
}

} // namespace
