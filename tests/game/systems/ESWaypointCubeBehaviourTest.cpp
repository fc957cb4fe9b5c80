/*
 * Builds a level with two star waypoints and runs the waypoint system on it in steps of 0.05 s,
 * with a small kinematic sphere standing in for whatever touches a star. A touch switches the
 * star's collider off and starts the particles at once, but StarCollected turns true only when the
 * pickup animation has ended. The tests look at both sides of that gap, including a LevelReset
 * that falls into it.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include "game/Events.h"
#include "game/components/CWaypointCube.h"
#include "game/data_containers/LevelFile.h"
#include "game/data_containers/LevelTemplate.h"
#include "game/systems/ESWaypointCubeBehaviour.h"
#include "game/templates/WaypointCubeParts.h"

#include "tests/support/EngineHost.h"

namespace {

using Quillmoor::Components::CWaypointCube;

class ESWaypointCubeBehaviourTest : public ::testing::Test {
protected:
    // The system exists before the level is instantiated, and the first step then lets it
    // initialise and pick up the cubes. Nothing may be touched before that step. A failed ASSERT
    // in here makes googletest skip the test body.
    void SetUp() override {
        Engine::SceneObject::Create("Systems")->AddComponent<Quillmoor::Systems::ESWaypointCubeBehaviour>(
            Engine::AnimationCurve::Linear(0.f, 1.f, 1.f, 0.f));
        std::string error;
        auto level = Quillmoor::DataContainers::LevelFile::Parse(
            R"({"format":1,"name":"L","size":[3,1],"waypoints":[{"cell":[0,0]},{"cell":[2,0],"starSpinSpeed":180}],
                "cubes":[]})",
            "test", error);
        ASSERT_TRUE(level) << error;
        const auto materials = Quillmoor::Components::LevelMaterials::Default();
        Quillmoor::DataContainers::LevelParts parts;
        // Only the waypoint builder is set, which is enough because the level lists no cubes. The
        // materials are captured by value, so the callback does not depend on the local variable.
        parts.waypoint = [materials](Engine::SceneObject& element, const auto& waypoint, size_t index) {
            Quillmoor::Templates::WaypointCubeParts::Build(element, waypoint, index, materials);
        };
        Quillmoor::DataContainers::LevelTemplate::Make(*level, parts).Instantiate();
        host.Step(); // systems initialise and the cubes register
        // The tests rely on the resulting order: stars[1] has to be the waypoint at (2,0), the one
        // that spins at 180 degrees per second.
        for (auto* cube : host.Runtime().FindObjectsOfType<CWaypointCube>()) {
            stars.push_back(cube);
        }
        ASSERT_EQ(stars.size(), 2u);
        toucher = Engine::SceneObject::Create("Toucher");
        // Parked well away from both stars, so that no pickup starts before a test asks for one.
        toucher->GetTransform().SetPosition({-5.f, 5.f, -5.f});
        toucher->AddComponent<Engine::SphereCollider>()->radius = 0.2f;
        toucher->AddComponent<Engine::Rigidbody>()->isKinematic = true;
    }
    // Moves the sphere into the star and runs one frame, in which the contact is noticed and the
    // pickup begins.
    void Touch(CWaypointCube* cube) {
        toucher->GetTransform().SetPosition(cube->StarParent->GetTransform().GetPosition());
        host.Step();
    }
    // Ends the contact, so that a following Touch would count as a new one if the collider were
    // still on.
    void Leave() {
        toucher->GetTransform().SetPosition({-5.f, 5.f, -5.f});
        host.Step();
    }
    ::Testing::EngineHost host{0.05f};
    std::vector<CWaypointCube*> stars;
    Engine::SceneObject* toucher = nullptr;
};

TEST_F(ESWaypointCubeBehaviourTest, FreshStarsSpinAtScaleOneFromTheirOwnAngle) {
    // Scale one is the state a reset has to restore as well, so a fresh star and a returned star
    // can be held to the same value.
    for (CWaypointCube* cube : stars) {
        EXPECT_TRUE(cube->StarParent->IsActiveSelf());
        EXPECT_EQ(cube->StarParent->GetTransform().GetLocalScale(), glm::vec3(1.f));
    }
    // Each star drew its own starting angle (a shared angle would give equal rotations).
    EXPECT_LT(std::abs(glm::dot(stars[0]->StarParent->GetTransform().GetLocalRotation(),
                                stars[1]->StarParent->GetTransform().GetLocalRotation())),
              0.9999f);
    glm::quat before = stars[1]->StarParent->GetTransform().GetLocalRotation();
    host.Step(); // 0.05 s at 180 degrees per second: 9 degrees about its up axis
    // The inverse of the old rotation times the new one leaves just the turn of this frame,
    // whatever random angle the star began with.
    glm::quat turn = glm::inverse(before) * stars[1]->StarParent->GetTransform().GetLocalRotation();
    EXPECT_NEAR(glm::degrees(glm::angle(turn)), 9.f, 0.01f);
}

// The collider is the guard against a second pickup: it goes off with the first touch, well before
// StarCollected becomes true.
TEST_F(ESWaypointCubeBehaviourTest, StarTouchedTwiceIsPickedUpOnce) {
    CWaypointCube* cube = stars[1];
    Touch(cube);
    EXPECT_FALSE(cube->StarCollider->IsEnabled());
    EXPECT_TRUE(cube->StarPickupPS->IsPlaying());
    Leave();
    Touch(cube); // the collider is off: no second pickup
    // Six steps are 0.3 s, enough for the pickup to run to its end.
    host.Step(6);
    EXPECT_TRUE(cube->StarCollected.Value());
    EXPECT_FALSE(cube->StarParent->IsActiveSelf());
    EXPECT_FALSE(stars[0]->StarCollected.Value());
}

// A reset brings back only stars that are already collected. During the animation it neither stops
// the pickup nor restores the star, so the star still ends up collected and needs a second reset.
TEST_F(ESWaypointCubeBehaviourTest, ResetDuringThePickupLeavesTheStarCollected) {
    CWaypointCube* cube = stars[1];
    Touch(cube);
    Quillmoor::Events::LevelReset.Execute(); // still not collected: nothing changes
    host.Step(6);
    EXPECT_TRUE(cube->StarCollected.Value());
    Quillmoor::Events::LevelReset.Execute(); // now it comes back
    EXPECT_FALSE(cube->StarCollected.Value());
    EXPECT_TRUE(cube->StarParent->IsActiveSelf());
    EXPECT_TRUE(cube->StarCollider->IsEnabled());
    EXPECT_EQ(cube->StarParent->GetTransform().GetLocalScale(), glm::vec3(1.f));
}

} // namespace
