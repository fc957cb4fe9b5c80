/*
 * Steps a test host in frames of 1/64 s and reads the particle system's playing state and clock
 * after each batch. The fixture sets a duration of 16 frames, so a test can look at the frame just
 * before the end and at the end itself.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

#include "tests/support/EngineHost.h"

namespace {

using Engine::ParticleSystem;

// Frames of 1/64 s add up exactly, so the end of a duration falls on a known frame.
constexpr float FRAME = 1.f / 64.f;

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystemTest() {
        particles = Engine::SceneObject::Create("Burst")->AddComponent<ParticleSystem>();
        particles->duration = 0.25f;
        host.Step(1, FRAME);
    }

    Testing::EngineHost host{FRAME};
    ParticleSystem* particles = nullptr;
};

TEST_F(ParticleSystemTest, PlaysForItsDurationOnFrameTime) {
    EXPECT_FALSE(particles->IsPlaying());
    particles->Play();
    // 15 frames are about 0.234 s, still short of 0.25 s; the sixteenth reaches it.
    host.Step(15);
    EXPECT_TRUE(particles->IsPlaying());
    EXPECT_FLOAT_EQ(particles->GetTime(), 15.f * FRAME);
    host.Step(1);
    EXPECT_FALSE(particles->IsPlaying());
}

TEST_F(ParticleSystemTest, PlayRestartsAndStopEnds) {
    particles->Play();
    host.Step(10);
    particles->Play();
    // 25 frames after the first Play but 15 after the second, so it still plays only if Play went
    // back to zero.
    host.Step(15);
    EXPECT_TRUE(particles->IsPlaying());
    particles->Stop();
    EXPECT_FALSE(particles->IsPlaying());
}

TEST_F(ParticleSystemTest, FollowsTheTimeScaleUnlessToldNotTo) {
    Engine::Time::SetTimeScale(0.5f);
    particles->Play();
    // At half scale 16 frames are 0.125 s, half the duration; unscaled, the same 16 use it up.
    host.Step(16);
    EXPECT_TRUE(particles->IsPlaying());
    particles->useUnscaledTime = true;
    particles->Play();
    host.Step(16);
    EXPECT_FALSE(particles->IsPlaying());
}

TEST_F(ParticleSystemTest, LoopingWrapsUntilStopped) {
    particles->loop = true;
    particles->Play();
    host.Step(20);
    EXPECT_TRUE(particles->IsPlaying());
    // 20 frames less one pass of 16 leave 4.
    EXPECT_FLOAT_EQ(particles->GetTime(), 4.f * FRAME);
}

TEST_F(ParticleSystemTest, HidingTheObjectStopsItAndPlayOnEnableStartsIt) {
    particles->Play();
    particles->GetSceneObject().SetActive(false);
    EXPECT_FALSE(particles->IsPlaying());
    particles->playOnEnable = true;
    particles->GetSceneObject().SetActive(true);
    EXPECT_TRUE(particles->IsPlaying());
}

} // namespace
