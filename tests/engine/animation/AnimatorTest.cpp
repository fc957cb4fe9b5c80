/*
 * Plays three single-pose clips on a one-limb character, stepping a test host frame by frame, and
 * checks which state the animator reports, how far it has played and how the limb is turned. The
 * fixture builds the character and its states; each test then asks for a fade or a switch, steps a
 * known number of frames and compares exact times. Clips also log the times they are sampled at,
 * which shows looping and clamping that the reported state time does not. A last test, without the
 * fixture, blends two poses directly.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"

#include "tests/support/EngineHost.h"

namespace {

using Engine::AnimationClip;
using Engine::AnimationPose;
using Engine::Animator;
using Engine::AnimatorState;
using Engine::SceneObject;

// 1/64 s frames add up exactly, so fade ends fall on known frames.
constexpr float FRAME = 1.f / 64.f;
constexpr int BASE = Animator::BASE_LAYER;

// A character with one limb; each clip turns the limb to a fixed yaw of its own and records the
// clip times it was sampled at.
class AnimatorTest : public ::testing::Test {
protected:
    // The order matters: the first state added, Idle, is the one that plays without being asked
    // for. The speed parameter is set because an unset float reads as 0, and Run takes its rate
    // from it.
    AnimatorTest() {
        SceneObject* body = SceneObject::Create("Character");
        limb = SceneObject::Create("Limb", body);
        animator = body->AddComponent<Animator>();
        AddPose("Idle", 0.f, 2.f, true);
        AddPose("Run", 90.f, 0.5f, true);
        AddPose("Fall", -90.f, 1.f, false);
        animator->SetFloat("speed", 1.f);
    }

    // The clip's function keeps plain pointers to the limb's transform and to this clip's list of
    // times. Adding more names to a std::map does not move its existing values, so the list
    // pointer stays valid as further poses are added.
    void AddPose(const std::string& name, float yaw, float length, bool loop) {
        Engine::Transform* limbTransform = &limb->GetTransform();
        std::vector<float>* times = &sampled[name];
        AnimationClip clip{name + " Clip", length, loop, [=](float time, AnimationPose& pose) {
                               times->push_back(time);
                               pose.SetLocalRotation(*limbTransform, Engine::Transform::FromEuler({0, yaw, 0}));
                           }};
        animator->AddState(AnimatorState{name, clip, 1.f, name == "Run" ? "speed" : ""});
    }
    // Brings yaw into the range up to 180, so that a turn of -90 that reads back as 270 compares
    // as -90.
    float LimbYaw() const {
        float yaw = limb->GetTransform().GetLocalEulerAngles().y;
        return yaw > 180.f ? yaw - 360.f : yaw;
    }

    Testing::EngineHost host{FRAME};
    SceneObject* limb = nullptr;
    Animator* animator = nullptr;
    std::map<std::string, std::vector<float>> sampled;
};

// 16 frames of 1/64 s are 0.25 s, an eighth of Idle's 2 s.
TEST_F(AnimatorTest, FirstStatePlaysFromTheStart) {
    host.Step(16);
    const auto info = animator->GetCurrentAnimatorStateInfo(BASE);
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_EQ(info.nameHash, Animator::StringToHash("Idle"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f / 2.f);
    EXPECT_FLOAT_EQ(info.length, 2.f);
    EXPECT_FALSE(animator->IsInTransition(BASE));
}

// The 0.25 s fade lasts 16 frames: at 8 the weight is 0.5, at 15 it is still running, at 16 it is
// done. Run plays from the moment the fade starts and is not restarted when it becomes current, so
// it ends at 16/64 / 0.5 = 0.5 of its length.
TEST_F(AnimatorTest, CrossFadeTakesItsFixedTimeAndReportsTheNextState) {
    host.Step(4);
    animator->CrossFadeInFixedTime("Run", 0.25f);
    EXPECT_TRUE(animator->IsInTransition(BASE));
    host.Step(8);
    ASSERT_TRUE(animator->IsInTransition(BASE));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(BASE).IsName("Idle"));
    const auto next = animator->GetNextAnimatorStateInfo(BASE);
    EXPECT_TRUE(next.IsName("Run"));
    EXPECT_FLOAT_EQ(next.normalizedTime, (8.f * FRAME) / 0.5f);
    const auto clips = animator->GetNextAnimatorClipInfo(BASE);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].clipName, "Run Clip");
    EXPECT_FLOAT_EQ(clips[0].length, 0.5f);
    EXPECT_FLOAT_EQ(clips[0].weight, 0.5f);
    EXPECT_NEAR(LimbYaw(), 45.f, 1e-3f); // halfway between the two poses
    host.Step(7);
    EXPECT_TRUE(animator->IsInTransition(BASE));
    host.Step(1);
    EXPECT_FALSE(animator->IsInTransition(BASE));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(BASE).IsName("Run"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(BASE).normalizedTime, (16.f * FRAME) / 0.5f);
    EXPECT_TRUE(animator->GetNextAnimatorClipInfo(BASE).empty());
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(BASE).name.empty());
    EXPECT_NEAR(LimbYaw(), 90.f, 1e-3f);
}

// The second request for Run comes halfway through its fade. Had it restarted the fade, 8 more
// frames would leave it half done instead of finished.
TEST_F(AnimatorTest, FadingToWhatIsAlreadyPlayingOrFadedToChangesNothing) {
    animator->CrossFadeInFixedTime("Idle", 0.25f);
    EXPECT_FALSE(animator->IsInTransition(BASE));
    animator->CrossFadeInFixedTime("Run", 0.25f);
    host.Step(8);
    animator->CrossFadeInFixedTime("Run", 0.25f);
    host.Step(8);
    EXPECT_FALSE(animator->IsInTransition(BASE));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(BASE).IsName("Run"));
}

// The new request makes Run current at once, although it was only half faded in. The fade to Fall
// then takes its own 0.125 s, or 8 frames.
TEST_F(AnimatorTest, FadeDuringAFadeGoesOnFromTheStateItWasFadingTo) {
    animator->CrossFadeInFixedTime("Run", 0.25f);
    host.Step(8);
    animator->CrossFadeInFixedTime("Fall", 0.125f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(BASE).IsName("Run"));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(BASE).IsName("Fall"));
    host.Step(8);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(BASE).IsName("Fall"));
    EXPECT_NEAR(LimbYaw(), -90.f, 1e-3f);
}

TEST_F(AnimatorTest, PlaySwitchesAtOnceAndEndsAFade) {
    animator->CrossFadeInFixedTime("Run", 0.25f);
    host.Step(4);
    animator->Play("Fall");
    EXPECT_FALSE(animator->IsInTransition(BASE));
    const auto info = animator->GetCurrentAnimatorStateInfo(BASE);
    EXPECT_TRUE(info.IsName("Fall"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.f);
}

// An unknown name logs one error per call and leaves Idle playing. Adding a state under a name
// already in use logs one as well, which brings the running count to 3.
TEST_F(AnimatorTest, UnknownStateIsAnErrorAndChangesNothing) {
    animator->CrossFadeInFixedTime("Moonwalk", 0.2f);
    animator->Play("Moonwalk");
    EXPECT_FALSE(animator->IsInTransition(BASE));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(BASE).IsName("Idle"));
    EXPECT_EQ(host.Logs().Count(Engine::LogLevel::Error), 2u);
    animator->AddState(AnimatorState{"Idle", {}, 1.f, ""});
    EXPECT_EQ(host.Logs().Count(Engine::LogLevel::Error), 3u);
}

// A parameter is the same one whether reached by name or by hash. At speed 2, four frames advance
// Run by eight frames' worth, 0.125 s or 0.25 of its length; at -1 the next four take it back to
// 0.125.
TEST_F(AnimatorTest, SpeedParameterScalesItsStateByNameOrId) {
    EXPECT_FLOAT_EQ(animator->GetFloat("never set"), 0.f);
    animator->Play("Run");
    animator->SetFloat(Animator::StringToHash("speed"), 2.f);
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 2.f);
    host.Step(4);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(BASE).normalizedTime, (8.f * FRAME) / 0.5f);
    animator->SetFloat("speed", -1.f);
    host.Step(4);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(BASE).normalizedTime, (4.f * FRAME) / 0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(BASE).speed, -1.f);
}

// The reported time keeps counting past the end of a loop, 0.625 / 0.5 = 1.25, while the clip
// itself is sampled at the wrapped time, 0.125 s.
TEST_F(AnimatorTest, LoopingClipsWrapAndOthersHoldTheirEnd) {
    animator->Play("Run");
    host.Step(40); // 0.625 s into a 0.5 s loop
    EXPECT_FLOAT_EQ(sampled["Run"].back(), 0.125f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(BASE).normalizedTime, 1.25f);
    animator->Play("Fall");
    host.Step(80); // 1.25 s into a 1 s clip
    EXPECT_FLOAT_EQ(sampled["Fall"].back(), 1.f);
}

// The fade gives the base layer a next state and clip, so empty answers for layer 1 cannot simply
// be the base layer's own.
TEST_F(AnimatorTest, OnlyTheBaseLayerExists) {
    animator->CrossFadeInFixedTime("Run", 0.25f);
    EXPECT_FALSE(animator->IsInTransition(1));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).name.empty());
    EXPECT_TRUE(animator->GetNextAnimatorClipInfo(1).empty());
}

// Each pose sets a channel the other lacks, and the part's current value stands in for the missing
// side. Position goes a quarter of the way from 2 to the current 0, giving 1.5; scale goes a
// quarter of the way from the current 1 to 3, also 1.5.
TEST(AnimationPoseTest, ChannelSetByOnePoseOnlyBlendsWithTheCurrentValue) {
    Testing::EngineHost host;
    Engine::Transform& part = SceneObject::Create("Part")->GetTransform();
    part.SetLocalPosition({0, 0, 0});
    part.SetLocalScale({1, 1, 1});
    AnimationPose from;
    from.SetLocalPosition(part, {2, 0, 0});
    AnimationPose to;
    to.SetLocalScale(part, {3, 3, 3});
    from.BlendToward(to, 0.25f);
    from.Apply();
    EXPECT_NEAR(part.GetLocalPosition().x, 1.5f, 1e-5f);
    EXPECT_NEAR(part.GetLocalScale().x, 1.5f, 1e-5f);
}

} // namespace
