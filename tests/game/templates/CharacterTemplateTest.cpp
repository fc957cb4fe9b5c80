/*
 * Builds the character through CharacterTemplate in an EngineHost that runs in frames of fixed
 * length, then checks its parts, the poses of its clips, its entry into a trigger and its
 * animation in play. The plain fixture drives the Animator directly and compares snapshots of
 * joint transforms. The derived fixture adds ESCharacterView first, so its tests only move the
 * character or raise RoundStarted, step the host and look at the result.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"

#include "framework/core/ecs/Entity.h"

#include "game/Events.h"
#include "game/components/CCharacterView.h"
#include "game/components/CPlayer.h"
#include "game/components/CharacterAnimations.h"
#include "game/configs/GameLayers.h"
#include "game/systems/ESCharacterView.h"
#include "game/templates/CharacterTemplate.h"

#include "tests/support/EngineHost.h"

namespace {

using Engine::Animator;
using Engine::SceneObject;
using Quillmoor::Components::CCharacterView;
using Quillmoor::Templates::CharacterTemplate;
using Names = Quillmoor::Components::CharacterAnimations;

// A power of two is exact in binary floating point, so summing frames adds no rounding error: 64
// of them make exactly one second.
constexpr float FRAME = 1.f / 64.f;
// Pose dereferences what FindChild returns for these names, so a joint renamed in the template has
// to be renamed here too.
constexpr const char* JOINTS[] = {"Hips", "LeftHip", "RightHip", "Torso", "Head", "LeftShoulder", "RightShoulder"};

class CharacterTemplateTest : public ::testing::Test {
protected:
    // The Entity is dereferenced unchecked, so the character must carry one; the view itself may
    // come back null and is for the caller to assert.
    static CCharacterView* ViewOf(const SceneObject& character) {
        return character.GetComponent<Bramblekit::Core::ECS::Entity>()->EComponent<CCharacterView>();
    }
    /// Local positions and rotations of every animated joint, flattened.
    static std::vector<float> Pose(const SceneObject& character) {
        std::vector<float> values;
        for (const char* name : JOINTS) {
            const Engine::Transform& joint = character.FindChild(name)->GetTransform();
            const glm::vec3 p = joint.GetLocalPosition();
            const glm::quat q = joint.GetLocalRotation();
            // Seven floats per joint in a fixed order, 49 in total, so the same index means the
            // same component in two poses.
            values.insert(values.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
        }
        return values;
    }
    // Takes the largest single change rather than a sum, so one moved joint is enough: {0, 0.5}
    // against {0.1, 0.2} gives 0.3. The loop runs over `a`, so `b` must be at least as long.
    static float Difference(const std::vector<float>& a, const std::vector<float>& b) {
        float largest = 0.f;
        for (size_t i = 0; i < a.size(); ++i) {
            largest = std::max(largest, std::abs(a[i] - b[i]));
        }
        return largest;
    }

    // As a base member it is built before a derived fixture's constructor body runs, which may
    // therefore already create scene objects.
    Testing::EngineHost host{FRAME};
};

TEST_F(CharacterTemplateTest, InstantiatesTheCharacterWithAStateForEveryNameAndAPaintedBody) {
    // glm::quat takes w first, so this is the identity rotation.
    SceneObject* character = CharacterTemplate::Make().Instantiate({1, 0.5f, 2}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(character->GetName(), CharacterTemplate::NAME);
    auto* entity = character->GetComponent<Bramblekit::Core::ECS::Entity>();
    ASSERT_NE(entity, nullptr);
    EXPECT_NE(entity->EComponent<Quillmoor::Components::CPlayer>(), nullptr);
    CCharacterView* view = ViewOf(*character);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->WithGun);
    EXPECT_EQ(view->Anim.Get(), character->GetComponent<Animator>());
    EXPECT_EQ(view->BottomBodyTransform.Get(), character->FindChild(CharacterTemplate::BOTTOM_BODY));
    EXPECT_EQ(view->UpperBodyTransform.Get(), character->FindChild(CharacterTemplate::UPPER_BODY));
    for (const char* name : Names::ALL) {
        EXPECT_TRUE(view->Anim->HasState(name)) << name;
    }
    // Make() without an argument builds the unarmed character; the rifle child is expected only
    // after Make(true).
    EXPECT_EQ(character->FindChild(CharacterTemplate::RIFLE), nullptr);

    const auto renderers = character->GetComponentsInChildren<Engine::MeshRenderer>();
    EXPECT_GE(renderers.size(), 10u);
    for (const Engine::MeshRenderer* renderer : renderers) {
        ASSERT_NE(renderer->GetMaterial(), nullptr);
        EXPECT_TRUE(renderer->GetMaterial()->HasColor(Engine::Material::MAIN_COLOR));
        EXPECT_FALSE(renderer->GetMaterial()->GetName().empty());
    }
    // Solid body, moved by code: it enters triggers and takes no pointer events.
    EXPECT_FALSE(character->GetComponent<Engine::SphereCollider>()->isTrigger);
    EXPECT_TRUE(character->GetComponent<Engine::Rigidbody>()->isKinematic);
    EXPECT_EQ(character->GetLayer(), Quillmoor::Configs::GameLayers::IGNORE_POINTER);
}

TEST_F(CharacterTemplateTest, EveryClipPosesTheBodyAndTheThreeDancesDiffer) {
    SceneObject* character = CharacterTemplate::Make().Instantiate();
    Animator& anim = *character->GetComponent<Animator>();
    // Taken before any clip plays or any frame runs, so later poses are measured against the
    // template's own pose.
    const std::vector<float> rest = Pose(*character);
    std::map<std::string, std::vector<float>> poses;
    for (const char* name : Names::ALL) {
        anim.Play(name);
        // 13 / 64 is about 0.203 s. Clips follow one another without a return to rest, yet each is
        // compared with the same rest pose.
        host.Step(13); // 0.2 s into the clip
        poses[name] = Pose(*character);
        EXPECT_GT(Difference(poses[name], rest), 0.02f) << name;
    }
    for (size_t i = 0; i < Names::DANCES.size(); ++i) {
        // The modulo closes the circle: with three dances it compares 0-1, 1-2 and 2-0, which is
        // every pair. A dance must also be in Names::ALL, or operator[] would insert an empty pose
        // here.
        const char* next = Names::DANCES[(i + 1) % Names::DANCES.size()];
        EXPECT_GT(Difference(poses[Names::DANCES[i]], poses[next]), 0.1f) << Names::DANCES[i] << " / " << next;
    }
}

TEST_F(CharacterTemplateTest, BodyEntersAStarsTrigger) {
    // Counts entries instead of setting a flag, so a second enter for the same contact would fail
    // the test.
    class Star final : public Engine::Component, public Engine::ITriggerHandler {
    public:
        void OnTriggerEnter(Engine::Collider&) override { ++entered; }
        int entered = 0;
    };
    SceneObject* starObject = SceneObject::Create("Star");
    starObject->GetTransform().SetPosition({3, 1, 0});
    auto* trigger = starObject->AddComponent<Engine::SphereCollider>();
    trigger->isTrigger = true;
    trigger->radius = 0.25f;
    auto* star = starObject->AddComponent<Star>();
    SceneObject* character = CharacterTemplate::Make().Instantiate({0, 0.5f, 0}, glm::quat(1, 0, 0, 0));
    // Frames run while the two are 3 units apart, so the zero count shows that the later entry
    // comes from the move.
    host.Step(3);
    EXPECT_EQ(star->entered, 0);
    // The body stops 0.5 below the star's centre. The trigger's radius of 0.25 reaches down to y =
    // 0.75, so the character's collider has to reach at least 0.25 above its own position.
    character->GetTransform().SetPosition({3, 0.5f, 0});
    host.Step(3);
    EXPECT_EQ(star->entered, 1);
}

// With the view system watching, as in a level.
class CharacterTemplateInPlayTest : public CharacterTemplateTest {
protected:
    // Runs before the test body, so the system exists before a character is instantiated.
    CharacterTemplateInPlayTest() {
        SceneObject::Create("ESCharacterView")->AddComponent<Quillmoor::Systems::ESCharacterView>();
    }
};

TEST_F(CharacterTemplateInPlayTest, WalkedByItsTransformItRuns) {
    SceneObject* character = CharacterTemplate::Make().Instantiate();
    host.Step();
    Quillmoor::Events::RoundStarted.Execute();
    for (int i = 0; i < 8; ++i) {
        // 5 units per second, or 0.078 per frame and 0.625 over the eight frames. Only the
        // position changes, so the run has to be recognised from that.
        character->GetTransform().SetPosition(character->GetTransform().GetPosition() + glm::vec3(0, 0, 5 * FRAME));
        host.Step();
    }
    const Animator& anim = *character->GetComponent<Animator>();
    // Only 0.125 s has passed, so the blend into running may still be going on (next state) or be
    // over (current state); either counts.
    EXPECT_TRUE(anim.GetNextAnimatorStateInfo(Animator::BASE_LAYER).IsName(Names::RUNNING) ||
                anim.GetCurrentAnimatorStateInfo(Animator::BASE_LAYER).IsName(Names::RUNNING));
    // Moving at 5 units per second is expected to read 1, so the parameter is not the raw speed.
    EXPECT_NEAR(anim.GetFloat(Names::SPEED_PARAMETER), 1.f, 1e-3f);
}

TEST_F(CharacterTemplateInPlayTest, ArmedRifleFacesForwardOnShowAndInPlay) {
    SceneObject* character = CharacterTemplate::Make(true).Instantiate({0, 0.5f, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_TRUE(ViewOf(*character)->WithGun);
    const SceneObject* rifle = character->FindChild(CharacterTemplate::RIFLE);
    ASSERT_NE(rifle, nullptr);
    host.Step(10);
    // The character stands at z = 0 without rotation, so the rifle's world z is directly its
    // forward offset.
    EXPECT_GT(rifle->GetTransform().GetPosition().z, 0.15f);
    Quillmoor::Events::RoundStarted.Execute();
    // About 0.47 s after the round starts, long enough to see whether the change of state turns
    // the rifle away.
    host.Step(30);
    EXPECT_GT(rifle->GetTransform().GetPosition().z, 0.15f);
}

} // namespace
