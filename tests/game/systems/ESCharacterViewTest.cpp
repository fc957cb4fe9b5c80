/*
 * Drives the character view system frame by frame on an engine host and checks what it does to
 * small characters built in code. A test sets a character's state, raises an event or moves its
 * transform; the system answers by writing the velocity, fading the animator and turning the two
 * body halves, and the test reads those back. The system is created before the characters, and a
 * new character needs one frame to be registered before its state is changed. Characters made in a
 * loop are destroyed after their case, so one case doesn't run beside the next.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reactive/DisposableBag.h"

#include "framework/core/ecs/Entity.h"

#include "game/Events.h"
#include "game/components/CCharacterView.h"
#include "game/components/CharacterAnimations.h"
#include "game/systems/ESCharacterView.h"

#include "tests/support/EngineHost.h"

namespace {

using Engine::Animator;
using Engine::SceneObject;
using Quillmoor::Events;
using Quillmoor::Components::CCharacterView;
using Quillmoor::Components::CharacterViewStates;
using Quillmoor::Systems::ESCharacterView;
using Names = Quillmoor::Components::CharacterAnimations;

// 1/64 s frames: speeds times the frame time are exact, so threshold cases land exactly.
constexpr float FRAME = 1.f / 64.f;
// The hit reaction test counts frames against this length: a way back 0.2 s before the end starts
// at 0.8 s.
constexpr float CLIP_LENGTH = 1.f;
constexpr float TOLERANCE = 1e-3f;

// Smallest angle between two yaws, in degrees, across the 0/360 seam: 359 and 1 give 358 + 540 =
// 898, which is 178 modulo 360, then -2, so 2. It needs a - b to be at least -540, because fmod
// keeps the sign of its first argument.
float YawGap(float a, float b) {
    const float gap = std::fmod(a - b + 540.f, 360.f) - 180.f;
    return std::abs(gap);
}

// The view system, and characters made of an entity, a view, an animator with a one-second
// clip per state name and the two body halves.
class ESCharacterViewTest : public ::testing::Test {
protected:
    // Members are built before the constructor body runs, so the host is already up when the
    // system is added, although it is declared last.
    ESCharacterViewTest() { SceneObject::Create("ESCharacterView")->AddComponent<ESCharacterView>(); }

    // `extra` runs last before the character is switched on, so a body it adds is there from the
    // character's first active frame.
    CCharacterView* Spawn(bool withGun = false, const std::function<void(SceneObject&)>& extra = {}) {
        SceneObject* root = SceneObject::Create("Character");
        root->SetActive(false);
        root->AddComponent<Bramblekit::Core::ECS::Entity>();
        auto* view = root->AddComponent<CCharacterView>();
        auto* anim = root->AddComponent<Animator>();
        for (const char* name : Names::ALL) {
            // State and clip share one name, so the same constants can be compared with the state
            // from Playing and with the clip name a transition reports.
            anim->AddState({name, {name, CLIP_LENGTH, true, {}}, 1.f, ""});
        }
        view->Anim = anim;
        view->WithGun = withGun;
        view->BottomBodyTransform = SceneObject::Create("BottomBody", root);
        SceneObject* upper = SceneObject::Create("UpperBody", root);
        // The aim targets in the tests are at height 1 as well, which keeps the aim level for a
        // character standing at height 0.
        upper->GetTransform().SetLocalPosition({0, 1, 0});
        view->UpperBodyTransform = upper;
        if (extra) {
            extra(*root);
        }
        root->SetActive(true);
        host.Step(); // the system registers it at the end of the frame
        return view;
    }

    /// The state the animator fades to, or plays when it is not fading.
    static std::string Playing(const CCharacterView& view) {
        // Taking the fade's target lets a test check the new animation right after a state change,
        // without waiting for the fade to end.
        const Animator& anim = *view.Anim;
        return anim.IsInTransition(Animator::BASE_LAYER) ? anim.GetNextAnimatorStateInfo(Animator::BASE_LAYER).name
                                                         : anim.GetCurrentAnimatorStateInfo(Animator::BASE_LAYER).name;
    }
    // Moves by one frame's share before each step, so the system sees the displacement of exactly
    // that frame: 5 units a second are 0.078125 a frame. A zero velocity just lets frames pass.
    void Move(CCharacterView& view, glm::vec3 velocity, int frames) {
        for (int i = 0; i < frames; ++i) {
            Engine::Transform& transform = view.GetTransform();
            transform.SetPosition(transform.GetPosition() + velocity * FRAME);
            host.Step();
        }
    }
    // The run cycle's playback rate, not the character's speed: 5 units a second give 1, and a
    // negative value plays the cycle backwards.
    static float Speed(const CCharacterView& view) { return view.Anim->GetFloat(ESCharacterView::SPEED_ID); }

    Testing::EngineHost host{FRAME};
};

TEST_F(ESCharacterViewTest, RunsFromTheThresholdWithTheRunCycleRateFollowingTheSpeed) {
    struct Case {
        float speed;
        const char* playing;
        float rate;
    };
    // The threshold of 0.2 itself already runs. The running rate is the speed divided by 5, so 0.2
    // gives 0.04 and 7.5 gives 1.5, while the idle plays at 1.
    const std::vector<Case> cases{{0.f, Names::BREATHING_IDLE, 1.f},
                                  {0.19f, Names::BREATHING_IDLE, 1.f},
                                  {0.2f, Names::RUNNING, 0.2f / 5.f},
                                  {5.f, Names::RUNNING, 1.f}, // one tile per 0.2 s
                                  {7.5f, Names::RUNNING, 1.5f}};
    CCharacterView* view = Spawn();
    // A new character is in Showcase; the choice between idle and run is checked in Gameplay,
    // which the round start switches to.
    Events::RoundStarted.Execute();
    ASSERT_EQ(view->CurrentState.Value(), CharacterViewStates::Gameplay);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        // Starting at zero keeps the threshold case exact: the distance moved is then the product
        // itself, and dividing it by 1/64 gives 0.2 back without rounding it below the limit.
        view->GetTransform().SetPosition({0, 0, 0});
        host.Step(2); // the jump back, then a frame standing still
        view->GetTransform().SetPosition({c.speed * FRAME, 0, 0});
        host.Step();
        EXPECT_NEAR(glm::distance(view->CurrentVelocity, glm::vec3(c.speed, 0, 0)), 0.f, TOLERANCE);
        EXPECT_EQ(Playing(*view), c.playing);
        EXPECT_NEAR(Speed(*view), c.rate, TOLERANCE);
    }
}

TEST_F(ESCharacterViewTest, VelocityComesFromADynamicBodyElseFromThePosition) {
    struct Case {
        const char* name;
        // Empty means no body at all; otherwise the value is the body's isKinematic flag.
        std::optional<bool> kinematicBody;
        glm::vec3 moved;
        glm::vec3 expected;
    };
    // Differs from the distances moved, so the result shows which source was used. The kinematic
    // body carries it too and must be ignored; the dynamic one loses its vertical part, giving (3,
    // 0, 1).
    const glm::vec3 bodyVelocity{3, 2, 1};
    const std::vector<Case> cases{
        {"no body", std::nullopt, {1, 0.5f, -2}, {1, 0.5f, -2}},
        {"kinematic body", true, {1, 0.5f, -2}, {1, 0.5f, -2}},
        {"dynamic body", false, {0, 0, 0}, {bodyVelocity.x, 0, bodyVelocity.z}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCharacterView* view = Spawn(false, [&](SceneObject& root) {
            if (c.kinematicBody) {
                auto* body = root.AddComponent<Engine::Rigidbody>();
                body->isKinematic = *c.kinematicBody;
                body->velocity = bodyVelocity;
            }
        });
        view->CurrentState.SetValue(CharacterViewStates::Gameplay);
        Move(*view, c.moved, 3);
        EXPECT_NEAR(glm::distance(view->CurrentVelocity, c.expected), 0.f, TOLERANCE);
        Engine::Object::DestroyImmediate(&view->GetSceneObject());
    }
}

TEST_F(ESCharacterViewTest, EachStatePlaysItsAnimation) {
    struct Case {
        CharacterViewStates state;
        bool withGun;
        const char* playing;
    };
    const std::vector<Case> cases{{CharacterViewStates::Showcase, true, Names::RIFLE_IDLE},
                                  {CharacterViewStates::Dead, false, Names::SWEEP_FALL},
                                  {CharacterViewStates::Disappointed, false, Names::REJECTED},
                                  {CharacterViewStates::Disappointed, true, Names::REJECTED}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playing);
        CCharacterView* view = Spawn(c.withGun);
        view->CurrentState.SetValue(c.state);
        // No frame passes between setting the state and this check: the system reacts inside
        // SetValue.
        EXPECT_EQ(Playing(*view), c.playing);
        Engine::Object::DestroyImmediate(&view->GetSceneObject());
    }
}

TEST_F(ESCharacterViewTest, AStateOutsideTheEnumerationIsAnOutOfRangeError) {
    CCharacterView* view = Spawn();
    // The error leaves through SetValue because the system's handler runs within that call; the
    // cast is what gets a value outside the enumeration there.
    EXPECT_THROW(view->CurrentState.SetValue(static_cast<CharacterViewStates>(7)), std::out_of_range);
}

TEST_F(ESCharacterViewTest, TheFirstRoundStartAloneSwitchesToGameplay) {
    CCharacterView* view = Spawn();
    EXPECT_EQ(view->CurrentState.Value(), CharacterViewStates::Showcase);
    Events::RoundStarted.Execute();
    EXPECT_EQ(view->CurrentState.Value(), CharacterViewStates::Gameplay);
    // Dance makes a second switch visible: if the next round start still acted, the state would go
    // back to Gameplay.
    view->CurrentState.SetValue(CharacterViewStates::Dance);
    Events::RoundStarted.Execute();
    EXPECT_EQ(view->CurrentState.Value(), CharacterViewStates::Dance);
}

TEST_F(ESCharacterViewTest, DanceIsPickedAmongTheThree) {
    CCharacterView* view = Spawn();
    std::set<std::string> danced;
    // With even, independent picks, thirty rounds miss one of three dances about once in 64,000
    // runs.
    for (int i = 0; i < 30; ++i) {
        view->CurrentState.SetValue(CharacterViewStates::Dance);
        const std::string dance = Playing(*view);
        EXPECT_NE(std::find(Names::DANCES.begin(), Names::DANCES.end(), dance), Names::DANCES.end()) << dance;
        danced.insert(dance);
        // Leaving Dance makes the next round a real change; setting the state it already has would
        // not pick again.
        view->CurrentState.SetValue(CharacterViewStates::Showcase);
        host.Step();
    }
    EXPECT_EQ(danced.size(), Names::DANCES.size());
}

TEST_F(ESCharacterViewTest, TheStateItAlreadyHasChangesNothing) {
    CCharacterView* view = Spawn();
    view->CurrentState.SetValue(CharacterViewStates::Dance);
    const std::string dance = Playing(*view);
    for (int i = 0; i < 10; ++i) {
        // Forcing the notification gets the equal value through to the system, so it is the system
        // that has to ignore it. Ten fresh picks among three would repeat the same dance only once
        // in 59,049 tries.
        view->CurrentState.SetValueAndForceNotify(CharacterViewStates::Dance);
        host.Step();
        EXPECT_EQ(Playing(*view), dance);
    }
}

TEST_F(ESCharacterViewTest, HitReactionPlaysAndFadesBackBeforeItsClipEnds) {
    struct Case {
        bool withGun;
        const char* hit;
        const char* idle;
    };
    for (const Case& c : std::vector<Case>{{false, Names::HIT_ON_SIDE_OF_BODY, Names::BREATHING_IDLE},
                                           {true, Names::HIT_REACTION_IDLE, Names::RIFLE_IDLE}}) {
        SCOPED_TRACE(c.hit);
        CCharacterView* view = Spawn(c.withGun);
        view->CurrentState.SetValue(CharacterViewStates::Gameplay);
        std::vector<std::string> transitions;
        // Declared after `transitions`, so it is destroyed first and ends the subscription while
        // the list still exists.
        Engine::DisposableBag bag;
        view->AnimatorTransition
            .Subscribe([&](const Engine::AnimatorClipInfo& clip) { transitions.push_back(clip.clipName); })
            .AddTo(bag);
        view->PlayHitReaction.Execute();
        host.Step();
        EXPECT_EQ(transitions, std::vector<std::string>{c.hit});
        // The way back starts 0.2 s before the one-second clip ends: after 51.2 frames.
        host.Step(50);
        // 51 frames have passed since the hit, 0.797 s, just short of 0.8; the two frames below
        // bring it to 0.828 s, past the start of the way back.
        EXPECT_EQ(Playing(*view), c.hit);
        host.Step(2);
        EXPECT_EQ(Playing(*view), c.idle);
        // The one more frame leaves time for the way back to be reported as a transition too.
        host.Step();
        EXPECT_EQ(transitions, (std::vector<std::string>{c.hit, c.idle}));
        Engine::Object::DestroyImmediate(&view->GetSceneObject());
    }
}

// The armed character starts facing +z. Its upper half looks along minus the upper direction,
// so an upper half that faces yaw Y has its transform at Y + 180.
TEST_F(ESCharacterViewTest, ArmedHalvesTurnTowardTheAimAndTheRun) {
    struct Case {
        const char* name;
        std::optional<glm::vec3> aimAt;
        glm::vec3 velocity;
        float upperYaw, bottomYaw, rate;
    };
    // Yaw 0 is +z and 90 is +x. Standing, both halves settle 55 degrees past the aim. Running with
    // the aim behind, at yaw 270, the upper half faces 270 + 35 = 305, so its transform is at 125,
    // while the legs face 270 against a run toward 90, hence the rate of -1.
    const std::vector<Case> cases{
        {"standing, aim ahead", glm::vec3(0, 1, 10), {0, 0, 0}, 55.f + 180.f, 55.f, 1.f},
        {"running right, no aim", std::nullopt, {5, 0, 0}, 270.f, 90.f, 1.f},
        // Aiming back over the run: the legs face the aim side and the run cycle plays backwards.
        {"running right, aim behind", glm::vec3(-1000, 1, 0), {5, 0, 0}, 270.f + 35.f - 180.f, 270.f, -1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCharacterView* view = Spawn(true);
        if (c.aimAt) {
            SceneObject* target = SceneObject::Create("AimTarget");
            target->GetTransform().SetPosition(*c.aimAt);
            view->AimTargetT = target;
        }
        view->CurrentState.SetValue(CharacterViewStates::Gameplay);
        // 128 frames are two seconds, the time the halves get to come within half a degree of
        // their goals.
        Move(*view, c.velocity, 128);
        EXPECT_LT(YawGap(view->UpperBodyTransform->GetTransform().GetEulerAngles().y, c.upperYaw), 0.5f);
        EXPECT_LT(YawGap(view->BottomBodyTransform->GetTransform().GetEulerAngles().y, c.bottomYaw), 0.5f);
        EXPECT_NEAR(Speed(*view), c.rate, TOLERANCE);
        Engine::Object::DestroyImmediate(&view->GetSceneObject());
    }
}

TEST_F(ESCharacterViewTest, ArmedBottomHalfTurnsTwiceAsFastAsTheUpper) {
    CCharacterView* view = Spawn(true);
    SceneObject* target = SceneObject::Create("AimTarget");
    target->GetTransform().SetPosition({0, 1, 10});
    view->AimTargetT = target;
    view->CurrentState.SetValue(CharacterViewStates::Gameplay);
    host.Step(4);
    // The turning speed is in radians a second and four frames are 0.0625 s. The check needs both
    // halves still on their way: the bottom one has 55 degrees to go, so twice this turn must stay
    // below that, which holds for speeds up to about 7.6.
    const float upperTurn = glm::degrees(4 * FRAME * view->TargetingRotationSpeed);
    // The upper transform starts at 180 when the character faces +z, the bottom one at 0, so only
    // the turn itself is compared.
    EXPECT_LT(YawGap(view->UpperBodyTransform->GetTransform().GetEulerAngles().y, 180.f + upperTurn), 0.1f);
    EXPECT_LT(YawGap(view->BottomBodyTransform->GetTransform().GetEulerAngles().y, 2.f * upperTurn), 0.1f);
}

} // namespace
