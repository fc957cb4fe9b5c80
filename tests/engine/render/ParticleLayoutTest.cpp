/*
 * Checks where particles are, and how old, at chosen times. The fixture sets up a system of 16
 * particles living 0.5 s in a 1 s cycle, and LayoutAt plays it, steps the host's clock and
 * computes the layout. One test follows a burst from start to end, another a loop across the cycle
 * boundary, and the last looks at the directions alone.
 */
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleLayout.h"

#include "tests/support/EngineHost.h"

namespace {

using Engine::Particle;
using Engine::ParticleLayout;

// A power of two, so frame times add up without rounding: 0.125 s is exactly 8 frames.
constexpr float FRAME = 1.f / 64.f;

class ParticleLayoutTest : public ::testing::Test {
protected:
    ParticleLayoutTest() {
        system = Engine::SceneObject::Create("Burst")->AddComponent<Engine::ParticleSystem>();
        system->count = 16;
        system->lifetime = 0.5f;
        system->duration = 1.f;
        system->startSize = 0.2f;
        system->startSpeed = 2.f;
    }

    std::vector<Particle> LayoutAt(float seconds) {
        system->Play();
        // The cast truncates, so a time between two frames stops at the earlier one.
        host.Step(int(seconds / FRAME), FRAME);
        std::vector<Particle> out;
        ParticleLayout::Compute(*system, ORIGIN, out);
        return out;
    }

    // Not zero, so a layout that ignored the origin would show up in the distances.
    static constexpr glm::vec3 ORIGIN{1.f, 2.f, 3.f};
    Testing::EngineHost host{FRAME};
    Engine::ParticleSystem* system = nullptr;
};

TEST_F(ParticleLayoutTest, ABurstFliesOutShrinksAndFadesThenIsGone) {
    std::vector<Particle> none;
    ParticleLayout::Compute(*system, ORIGIN, none);
    EXPECT_TRUE(none.empty()); // not playing

    const auto early = LayoutAt(0.125f);
    ASSERT_EQ(early.size(), 16u);
    const auto late = LayoutAt(0.375f);
    ASSERT_EQ(late.size(), 16u);
    for (size_t i = 0; i < early.size(); ++i) {
        const float near = glm::distance(early[i].position, ORIGIN);
        const float far = glm::distance(late[i].position, ORIGIN);
        EXPECT_GT(near, 0.f);
        EXPECT_GT(far, near);
        EXPECT_LT(late[i].size, early[i].size);
        EXPECT_LT(late[i].color.a, early[i].color.a);
    }
    EXPECT_TRUE(LayoutAt(0.625f).empty()); // past the lifetime, still within the duration
}

TEST_F(ParticleLayoutTest, ALoopSpreadsEmissionOverTheCycle) {
    system->loop = true;
    // Half a cycle in, the first half of the particles are flying (each lives half a cycle).
    const auto flying = LayoutAt(0.5f - FRAME / 2.f);
    // 31.5 frames truncate to 31. With 16 starts spread evenly over 64 frames, one every 4,
    // particles 0 to 7 have started and number 8 is due at frame 32.
    EXPECT_EQ(flying.size(), 8u);
    // Past one cycle, the ones from the end of the previous cycle are still in the air.
    EXPECT_EQ(ParticleLayout::Age(*system, 15), -1.f);
    // This reaches frame 71. Particle 15 started at frame 60 and is still flying, while particle 0
    // has started again at frame 64.
    host.Step(40, FRAME);
    EXPECT_GT(ParticleLayout::Age(*system, 15), 0.f);
    EXPECT_GT(ParticleLayout::Age(*system, 0), 0.f);
}

TEST_F(ParticleLayoutTest, DirectionsAreUnitAndSpreadOverTheSphere) {
    glm::vec3 sum(0.f);
    for (int i = 0; i < 40; ++i) {
        const glm::vec3 d = ParticleLayout::Direction(i, 40);
        EXPECT_NEAR(glm::length(d), 1.f, 1e-5f);
        sum += d;
    }
    // Evenly spread directions nearly cancel out, whereas a cluster on one side would leave a long
    // mean vector.
    EXPECT_LT(glm::length(sum / 40.f), 0.05f);
}

} // namespace
