// The engine's host: its clocks, its free-running loop and how that loop ends.
#include <chrono>
#include <csignal>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Keyboard.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/reactive/FrameStreams.h"

namespace {

using Engine::Host;
using Engine::Time;

TEST(HostTest, AFixedClockRunsFramesOfItsTimeAndMovesTheWallClockWithThem) {
    Host host(0.25f);
    // Four frames of 0.25 seconds move the wall clock by exactly 1 second, with no real waiting.
    EXPECT_EQ(host.Run(4), 4);
    EXPECT_EQ(Time::FrameCount(), 4);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.25f);
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 1.0);
}

TEST(HostTest, AFrameWithItsOwnDeltaMovesTheWallClockByItAsDoesAnAdvance) {
    Host host(1.f / 60.f);
    host.Step(0.1f);
    // Moves the wall clock without running a frame. The jump must not show up in the next frame's
    // delta, which is again the fixed 1/60.
    host.AdvanceWallClock(2.0);
    host.Step();
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.f / 60.f);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 0.1 + 2.0 + 1.0 / 60.0, 1e-6);
}

TEST(HostTest, AMeasuredFrameLongerThanTheCapCountsAsTheCap) {
    // Without a fixed step, the host measures real time between frames.
    Host host(std::nullopt);
    Engine::FrameHooks hooks;
    // The sleep after the first frame is what the second one measures, so two frames are needed.
    // The check holds only while the cap is below 400 milliseconds.
    hooks.afterStep = [] { std::this_thread::sleep_for(std::chrono::milliseconds(400)); };
    host.Run(2, hooks);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), Time::MAXIMUM_DELTA_TIME);
}

TEST(HostTest, RunEndsWithTheFrameInWhichTheGameAskedToQuit) {
    Host host(0.1f);
    Engine::FrameHooks hooks;
    hooks.afterStep = [] {
        // The request comes after the third frame has run, so Run returns 3 and starts no fourth.
        if (Time::FrameCount() == 3) {
            Engine::Application::Quit();
        }
    };
    EXPECT_EQ(host.Run(std::nullopt, hooks), 3);
}

TEST(HostTest, AKeyPressIsSeenInTheNextFrameOnlyAndHeldUntilReleased) {
    Host host(0.1f);
    bool pressedThisFrame = false;
    // The press is sampled inside the frame's update. Each step overwrites the flag, so the false
    // after the second step is a new reading.
    auto reader = Engine::FrameStreams::Current().OnUpdate().Subscribe(
        [&](const int64_t&) { pressedThisFrame = Engine::Keyboard::WasPressedThisFrame(Engine::Key::R); });
    host.KeyDown(Engine::Key::R);
    host.Step();
    EXPECT_TRUE(pressedThisFrame);
    host.Step();
    EXPECT_FALSE(pressedThisFrame);
    EXPECT_TRUE(Engine::Keyboard::IsHeld(Engine::Key::R));
    // Held state changes at once, without a step in between.
    host.KeyUp(Engine::Key::R);
    EXPECT_FALSE(Engine::Keyboard::IsHeld(Engine::Key::R));
}

class QuitSignalHostTest : public ::testing::TestWithParam<int> {};

TEST_P(QuitSignalHostTest, ACaughtSignalEndsRunLikeAQuitAndTheOldHandlerComesBack) {
    struct sigaction before {};
    // With a null new action the call only reads the current handler, here and after the scope
    // below.
    sigaction(GetParam(), nullptr, &before);
    {
        Host host(0.1f);
        host.CatchQuitSignals();
        Engine::FrameHooks hooks;
        hooks.beforeStep = [signal = GetParam()] {
            // Raised before the second frame, since one has been counted by then. That frame still
            // runs to its end, which makes the result 2.
            if (Time::FrameCount() == 1) {
                std::raise(signal);
            }
        };
        EXPECT_EQ(host.Run(std::nullopt, hooks), 2);
        // Ending by signal must leave no quit request behind once Run has returned.
        EXPECT_FALSE(Engine::Application::IsQuitRequested());
    }
    struct sigaction after {};
    sigaction(GetParam(), nullptr, &after);
    // The host was destroyed at the end of the scope, and with it the handler it had installed.
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}

// The generator names the cases after their signals instead of by index.
INSTANTIATE_TEST_SUITE_P(InterruptAndTerminate, QuitSignalHostTest, ::testing::Values(SIGINT, SIGTERM),
                         [](const auto& test) { return std::string(test.param == SIGINT ? "SIGINT" : "SIGTERM"); });

} // namespace
