// A game controller on the desktop, played through SDL's virtual joystick of the controller kind:
// it is opened when SDL announces it, its buttons reach the keyboard through the controller map,
// the haptics rumble it, and it is closed when it goes.
#include <gtest/gtest.h>

#include "engine/core/Keyboard.h"

#include "backends/sdl_gl/SdlControllers.h"
#include "backends/sdl_gl/SdlHaptics.h"
#include "backends/sdl_gl/SdlVirtualController.h"

#include "tests/support/EngineHost.h"

namespace {

using Backends::SdlGl::SdlVirtualController;
using Engine::ControllerButton;
using Engine::Key;
using Engine::Keyboard;

class SdlControllersTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(controllers.Available());
        ASSERT_TRUE(pad.Attached());
        SdlVirtualController::Deliver(controllers);
    }
    void Set(ControllerButton button, bool down) {
        pad.Set(button, down);
        SdlVirtualController::Deliver(controllers);
    }

    Testing::EngineHost host; // a fresh keyboard
    Backends::SdlGl::SdlControllers controllers;
    SdlVirtualController pad;
};

TEST_F(SdlControllersTest, AnAttachedControllerIsOpenedAndItsButtonsPressTheirKeys) {
    ASSERT_EQ(controllers.Count(), 1u);
    struct Case {
        ControllerButton button;
        Key key;
    };
    const Case cases[] = {{ControllerButton::DpadUp, Key::Up},         {ControllerButton::DpadLeft, Key::Left},
                          {ControllerButton::A, Key::Enter},           {ControllerButton::B, Key::Escape},
                          {ControllerButton::RightShoulder, Key::Tab}, {ControllerButton::Y, Key::H}};
    for (const Case& c : cases) {
        Set(c.button, true);
        EXPECT_TRUE(Keyboard::IsHeld(c.key)) << static_cast<int>(c.button);
        EXPECT_TRUE(Keyboard::WasPressedThisFrame(c.key)) << static_cast<int>(c.button);
        Set(c.button, false);
        EXPECT_FALSE(Keyboard::IsHeld(c.key)) << static_cast<int>(c.button);
    }
    Set(ControllerButton::LeftShoulder, true);
    EXPECT_TRUE(Keyboard::IsHeld(Key::Tab) && Keyboard::IsHeld(Key::LeftShift)) << "Shift+Tab";
    Set(ControllerButton::LeftShoulder, false);
    EXPECT_FALSE(Keyboard::IsHeld(Key::LeftShift));
}

TEST_F(SdlControllersTest, TheHapticsRumbleTheOpenControllerAndItIsClosedWhenItGoes) {
    Backends::SdlGl::SdlHaptics haptics(controllers);
    ASSERT_TRUE(haptics.SupportsHaptics());
    haptics.PlayHaptic(Engine::HapticType::HeavyImpact);
    EXPECT_EQ(pad.LastRumble(), 0xB000);

    pad.Detach();
    SdlVirtualController::Deliver(controllers);
    EXPECT_EQ(controllers.Count(), 0u);
    EXPECT_FALSE(haptics.SupportsHaptics());
}

} // namespace
