// The desktop's haptics without a rumbling game controller (as on the test machine): no haptics
// support, predefined haptics play nothing, and plain vibrations are counted and logged.
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/core/Logger.h"

#include "backends/sdl_gl/SdlHaptics.h"

namespace {

TEST(SdlHapticsTest, WithoutARumblingControllerPlainVibrationsAreRecorded) {
    Engine::LogCapture logs;
    Engine::Logger::AddSink(&logs);
    {
        Backends::SdlGl::SdlControllers controllers;
        Backends::SdlGl::SdlHaptics haptics(controllers);
        if (SDL_NumJoysticks() > 0) {
            GTEST_SKIP() << "a controller is connected";
        }
        EXPECT_FALSE(haptics.SupportsHaptics());
        haptics.PlayHaptic(Engine::HapticType::Success); // no device: nothing to play, no failure
        haptics.Vibrate(10, 10);
        haptics.Vibrate(120, 180);
        EXPECT_EQ(haptics.PlainVibrations(), 2);
    }
    Engine::Logger::RemoveSink(&logs);
    EXPECT_EQ(logs.CountExact("[Haptics]: vibration of 120 ms at 180 (no device to play it)"), 1u);
}

} // namespace
