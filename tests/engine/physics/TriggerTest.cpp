/*
 * Runs a star with a trigger sphere and a walker with a box and a body through physics steps, and
 * checks which enter and exit calls their handlers get. Tests move the walker in or out by setting
 * its position; nothing is reported until a physics step runs. Recorders write the calls into a
 * shared journal, whose exact order is compared. Other cases change the colliders, body or
 * handlers, some from inside a callback.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include "tests/support/EngineHost.h"

namespace {

using Engine::SceneObject;
using Journal = std::vector<std::string>;

// Writes "Self.Enter(Other)" / "Self.Exit(Other)" for every trigger call on its object.
class TriggerRecorder final : public Engine::Component, public Engine::ITriggerHandler {
public:
    explicit TriggerRecorder(Journal& journal) : _journal(&journal) {}
    void OnTriggerEnter(Engine::Collider& other) override { Record("Enter", other); }
    void OnTriggerExit(Engine::Collider& other) override { Record("Exit", other); }

private:
    void Record(const char* what, Engine::Collider& other) {
        _journal->push_back(GetName() + "." + what + "(" + other.GetName() + ")");
    }
    Journal* _journal;
};

// Like a star: switches its own trigger off the first time something enters.
class PickOnce final : public Engine::Component, public Engine::ITriggerHandler {
public:
    void OnTriggerEnter(Engine::Collider&) override {
        ++pickups;
        // Changes the collider while the enter call for that same collider is still being
        // delivered.
        GetComponent<Engine::SphereCollider>()->SetEnabled(false);
    }
    int pickups = 0;
};

// A star trigger at the origin and a walker with a kinematic body, parked far away.
class TriggerTest : public ::testing::Test {
protected:
    TriggerTest() {
        // Members are built before this body runs, so the host already exists when the first
        // object is created.
        star = SceneObject::Create("Star");
        starCollider = star->AddComponent<Engine::SphereCollider>();
        starCollider->isTrigger = true;
        walker = SceneObject::Create("Walker");
        walker->AddComponent<Engine::BoxCollider>();
        // Only the walker has a body. Being kinematic, it stays where the tests put it.
        walker->AddComponent<Engine::Rigidbody>()->isKinematic = true;
        Park();
    }

    void Park() { walker->GetTransform().SetPosition({10, 0, 0}); }
    void Touch() { walker->GetTransform().SetPosition({0.6f, 0, 0}); }
    // Frames exactly one fixed step long, so the frame count equals the number of physics steps.
    void PhysicsSteps(int steps) { host.Step(steps, Engine::Time::FIXED_DELTA_TIME); }

    // Declared before the host and so destroyed after it: recorders keep a pointer to the journal
    // while the host is torn down.
    Journal journal;
    Testing::EngineHost host;
    SceneObject* star = nullptr;
    Engine::SphereCollider* starCollider = nullptr;
    SceneObject* walker = nullptr;
};

TEST_F(TriggerTest, EnterOncePerOverlapAndExitWhenItEnds) {
    star->AddComponent<TriggerRecorder>(journal);
    walker->AddComponent<TriggerRecorder>(journal);
    PhysicsSteps(2);
    Touch();
    PhysicsSteps(5);
    // Five steps of contact give one enter per side, with the star's handler called first.
    EXPECT_EQ(journal, (Journal{"Star.Enter(Walker)", "Walker.Enter(Star)"}));
    journal.clear();
    Park();
    PhysicsSteps(2);
    Touch();
    PhysicsSteps(2);
    EXPECT_EQ(journal, (Journal{"Star.Exit(Walker)", "Walker.Exit(Star)", "Star.Enter(Walker)", "Walker.Enter(Star)"}));
}

TEST_F(TriggerTest, DetectsAtPhysicsStepsOnly) {
    star->AddComponent<TriggerRecorder>(journal);
    Touch();
    host.Step(1, 0.015f); // no physics step fits in this frame yet
    EXPECT_TRUE(journal.empty());
    // The first frame's 0.015 s carries over. Together with 0.01 s it makes 0.025 s, enough for
    // one step of 0.02 s.
    host.Step(1, 0.01f);
    EXPECT_EQ(journal, (Journal{"Star.Enter(Walker)"}));
}

TEST_F(TriggerTest, StillShapesDoNotReportEachOther) {
    star->AddComponent<TriggerRecorder>(journal);
    // Leaves two colliders with no body between them. The overlap is still there, but such a pair
    // is not reported.
    Engine::Object::DestroyImmediate(walker->GetComponent<Engine::Rigidbody>());
    Touch();
    PhysicsSteps(3);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TriggerTest, NonTriggerPairsDoNotReport) {
    star->AddComponent<TriggerRecorder>(journal);
    starCollider->isTrigger = false;
    Touch();
    PhysicsSteps(3);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TriggerTest, DisabledHandlersAreNotCalled) {
    star->AddComponent<TriggerRecorder>(journal)->SetEnabled(false);
    Touch();
    PhysicsSteps(2);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TriggerTest, TriggerSwitchedOffOnEnterPicksOnceUntilSwitchedBackOn) {
    auto* pick = star->AddComponent<PickOnce>();
    Touch();
    PhysicsSteps(2);
    // Leaving and coming back would count as a fresh overlap if the trigger were still on, so a
    // count of 1 shows that it stayed off.
    Park();
    PhysicsSteps(2);
    Touch();
    PhysicsSteps(2);
    EXPECT_EQ(pick->pickups, 1);
    // Back on while the walker still stands in it: a new overlap begins.
    starCollider->SetEnabled(true);
    PhysicsSteps(2);
    EXPECT_EQ(pick->pickups, 2);
}

TEST_F(TriggerTest, HandlerDestroyingTheOtherObjectEndsThePairQuietly) {
    class Destroyer final : public Engine::Component, public Engine::ITriggerHandler {
    public:
        void OnTriggerEnter(Engine::Collider& other) override {
            Engine::Object::DestroyImmediate(&other.GetSceneObject());
        }
    };
    // Added before the recorder, so that the walker is already gone when the recorder's turn
    // comes.
    star->AddComponent<Destroyer>();
    star->AddComponent<TriggerRecorder>(journal);
    Touch();
    // The further steps would bring a late exit call if the pair were still remembered.
    PhysicsSteps(3);
    // The recorder after the destroyer is not called with a dangling collider, nor later.
    EXPECT_TRUE(journal.empty());
}

TEST_F(TriggerTest, DynamicBodiesMoveByVelocityAtPhysicsSteps) {
    auto* body = walker->GetComponent<Engine::Rigidbody>();
    body->isKinematic = false;
    body->velocity = {1, 0, -2};
    PhysicsSteps(5);
    const glm::vec3 moved = walker->GetTransform().GetPosition() - glm::vec3(10, 0, 0);
    // Five steps of 0.02 s at speed 1 move it 0.1 along x, and at speed -2 by -0.2 along z.
    EXPECT_NEAR(moved.x, 0.1f, 1e-5f);
    EXPECT_NEAR(moved.z, -0.2f, 1e-5f);
    // The velocity stays set, so the unchanged position shows that a kinematic body ignores it.
    body->isKinematic = true;
    PhysicsSteps(5);
    EXPECT_NEAR(walker->GetTransform().GetPosition().x, 10.1f, 1e-5f);
}

} // namespace
