// A game controller on the desktop, played through SDL's virtual joystick of the controller kind:
// it is opened when SDL announces it, its buttons reach the keyboard through the controller map,
// its sticks press the arrow keys and repeat them (marked as repeats), the haptics rumble it, and
// it is closed when it goes.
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
    void SetAxis(SDL_GameControllerAxis axis, float travel) {
        pad.SetAxis(axis, travel);
        SdlVirtualController::Deliver(controllers);
    }
    static bool AnyKeyHeld() {
        for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
            if (Keyboard::IsHeld(static_cast<Key>(k))) {
                return true;
            }
        }
        return false;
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

TEST_F(SdlControllersTest, TheSticksPressTheArrowKeysAndRepeatThemWhileHeld) {
    SetAxis(SDL_CONTROLLER_AXIS_LEFTY, -1.f);
    EXPECT_TRUE(Keyboard::IsHeld(Key::Up));
    EXPECT_TRUE(Keyboard::WasPressedThisFrame(Key::Up));
    EXPECT_FALSE(Keyboard::WasRepeatedThisFrame(Key::Up)) << "the push itself is fresh";
    // Two thirds of a second of frames: a repeat after 0.4 s, then one every 0.12 s, each of
    // them marked as a repeat.
    int presses = 0;
    int repeats = 0;
    for (int frame = 0; frame < 40; ++frame) {
        host.Step();
        controllers.Update();
        presses += Keyboard::WasPressedThisFrame(Key::Up) ? 1 : 0;
        repeats += Keyboard::WasRepeatedThisFrame(Key::Up) ? 1 : 0;
    }
    EXPECT_EQ(presses, 3);
    EXPECT_EQ(repeats, 3);
    EXPECT_TRUE(Keyboard::IsHeld(Key::Up));
    SetAxis(SDL_CONTROLLER_AXIS_LEFTY, 0.2f);
    EXPECT_FALSE(Keyboard::IsHeld(Key::Up));

    SetAxis(SDL_CONTROLLER_AXIS_RIGHTX, 0.8f);
    EXPECT_TRUE(Keyboard::IsHeld(Key::Right)) << "the right stick";
    SetAxis(SDL_CONTROLLER_AXIS_RIGHTX, 0.f);
    EXPECT_FALSE(AnyKeyHeld());

    SetAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1.f);
    SetAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1.f);
    EXPECT_FALSE(AnyKeyHeld()) << "the triggers press nothing";

    // Unplugged with a stick held out, the controller lets go of its arrow.
    SetAxis(SDL_CONTROLLER_AXIS_LEFTX, -1.f);
    EXPECT_TRUE(Keyboard::IsHeld(Key::Left));
    pad.Detach();
    SdlVirtualController::Deliver(controllers);
    EXPECT_EQ(controllers.Count(), 0u);
    EXPECT_FALSE(Keyboard::IsHeld(Key::Left));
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
