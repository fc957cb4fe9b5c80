/*
 * Poses the character as a function of time: each clip has a sampler that takes seconds and writes
 * joint turns and shifts into a pose. Small curve helpers shape the motion, and a table ties each
 * sampler to its name, length and looping. States wraps every table row in a clip that first puts
 * all joints at rest and then runs the sampler. Turns and shifts are measured from rest, not from
 * an earlier call, so a sampler sets each joint's rotation and position at most once and adds up
 * its effects beforehand.
 */
#include "game/templates/CharacterClips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>

#include "game/components/CharacterAnimations.h"

namespace Quillmoor::Templates {

namespace {

using Engine::AnimationPose;
using Names = Components::CharacterAnimations;
using Rig = CharacterRig;

// Angles are degrees about the joint's local axes. Arms and legs hang along -y from their
// joint: x = -90 lifts one forward; z < 0 lifts the left arm outward, z > 0 the right one.
// A positive x leans the torso (or bows the head) forward.

float Wave(float t, float period, float phase = 0.f) {
    // The phase is a share of the period, not radians: 0.5 starts half a cycle later. The period
    // must not be zero.
    return std::sin(glm::two_pi<float>() * (t / period + phase));
}
float Bump(float t, float period, float phase = 0.f) {
    // Only the upper half of the wave is kept, so the result rests at 0 for the second half of
    // each period.
    return std::max(0.f, Wave(t, period, phase));
}
/// 0 before `start`, 1 after `end`, smooth between.
float Ease(float t, float start, float end) {
    // The end must differ from the start, as their difference is the divisor. Ease(0.1, 0, 0.4)
    // has u = 0.25 and gives 0.0625 * 2.5, about 0.16; halfway it gives 0.5.
    const float u = std::clamp((t - start) / (end - start), 0.f, 1.f);
    return u * u * (3.f - 2.f * u);
}
/// A knock: up to 1 within `rise` seconds, then dying out until `length`.
float Knock(float t, float rise, float length) {
    // Both branches give 1 at the moment of `rise`, so the peak has no jump, and the second one
    // stays at 0 from `length` on.
    return t < rise ? Ease(t, 0.f, rise) : 1.f - Ease(t, rise, length);
}

void Breathe(const Rig& rig, float t, AnimationPose& pose, float period, glm::vec3 torsoLean = {}) {
    const float breath = Wave(t, period);
    rig.torso.Shift(pose, {0.f, 0.006f * breath, 0.f});
    rig.torso.Turn(pose, torsoLean + glm::vec3(1.5f * breath, 0.f, 0.f));
    // The head hangs from the torso, so the opposite turn cancels the breathing tilt and keeps the
    // gaze level.
    rig.head.Turn(pose, {-1.5f * breath, 0.f, 0.f});
}

/// The legs of a run cycle with the bob of both halves; returns the stride (-1..1) for the arms.
float RunLegs(const Rig& rig, float t, AnimationPose& pose) {
    const float stride = Wave(t, CharacterClips::RUN_CYCLE);
    // The absolute value lifts the body once per step, twice in a cycle: at 0.15 s and 0.45 s of
    // the 0.6 s.
    const float bob = 0.025f * std::abs(stride);
    rig.leftHip.Turn(pose, {-35.f * stride, 0.f, 0.f});
    rig.rightHip.Turn(pose, {35.f * stride, 0.f, 0.f});
    rig.hips.Shift(pose, {0.f, bob, 0.f});
    // The torso is not a child of the hips, so it needs the same bob or the two halves would drift
    // apart.
    rig.torso.Shift(pose, {0.f, bob, 0.f});
    return stride;
}

// The rifle is fixed to the torso, not to a hand, so these angles bring the arms to it and do not
// move it.
void HoldRifle(const Rig& rig, AnimationPose& pose) {
    rig.rightShoulder.Turn(pose, {-80.f, 0.f, -8.f});
    rig.leftShoulder.Turn(pose, {-75.f, 0.f, 25.f});
}

void BreathingIdle(const Rig& rig, float t, AnimationPose& pose) {
    Breathe(rig, t, pose, 3.f);
    const float sway = 1.5f * Wave(t, 3.f);
    // The sway shares the breath's 3 s period: the arms spread from 2.5 to 5.5 degrees as the
    // chest rises.
    rig.leftShoulder.Turn(pose, {0.f, 0.f, -4.f - sway});
    rig.rightShoulder.Turn(pose, {0.f, 0.f, 4.f + sway});
}

void Running(const Rig& rig, float t, AnimationPose& pose) {
    const float stride = RunLegs(rig, t, pose);
    // Each arm swings against the leg on its own side: at stride 1 the left leg is 35 degrees
    // forward and the left arm 30 back.
    rig.leftShoulder.Turn(pose, {30.f * stride, 0.f, -6.f});
    rig.rightShoulder.Turn(pose, {-30.f * stride, 0.f, 6.f});
    rig.torso.Turn(pose, {10.f, 0.f, 0.f});
    rig.head.Turn(pose, {-6.f, 0.f, 0.f});
}

void RifleIdle(const Rig& rig, float t, AnimationPose& pose) {
    Breathe(rig, t, pose, 2.5f);
    HoldRifle(rig, pose);
    rig.leftHip.Turn(pose, {0.f, 0.f, -5.f});
    rig.rightHip.Turn(pose, {0.f, 0.f, 5.f});
}

void RifleRun(const Rig& rig, float t, AnimationPose& pose) {
    // The stride is not needed, because both arms stay on the rifle.
    RunLegs(rig, t, pose);
    HoldRifle(rig, pose);
    rig.torso.Turn(pose, {12.f, 0.f, 0.f});
}

void HitOnSideOfBody(const Rig& rig, float t, AnimationPose& pose) {
    // The knock dies out at 0.9 s, the clip's length in the table; the two numbers have to change
    // together, or the clip ends in mid-recoil.
    const float knock = Knock(t, 0.12f, 0.9f);
    rig.torso.Turn(pose, {-6.f * knock, 0.f, 22.f * knock});
    rig.head.Turn(pose, {0.f, 0.f, 14.f * knock});
    rig.leftShoulder.Turn(pose, {0.f, 0.f, -4.f - 35.f * knock});
    rig.rightShoulder.Turn(pose, {0.f, 0.f, 4.f + 10.f * knock});
    rig.hips.Shift(pose, {-0.03f * knock, 0.f, 0.f});
}

void HitReactionIdle(const Rig& rig, float t, AnimationPose& pose) {
    const float knock = Knock(t, 0.1f, 0.8f);
    HoldRifle(rig, pose);
    rig.torso.Turn(pose, {-18.f * knock, 0.f, 0.f});
    rig.head.Turn(pose, {-12.f * knock, 0.f, 0.f});
    rig.hips.Shift(pose, {0.f, 0.f, -0.03f * knock});
}

void HitReactionRun(const Rig& rig, float t, AnimationPose& pose) {
    RunLegs(rig, t, pose);
    HoldRifle(rig, pose);
    // The lean goes from the 12 degrees of RifleRun to -10 at the peak and back to 12, so it
    // starts and ends in the running posture.
    rig.torso.Turn(pose, {12.f - 22.f * Knock(t, 0.1f, 0.7f), 0.f, 0.f});
}

// The legs are swept forward and the body falls on its back.
void SweepFall(const Rig& rig, float t, AnimationPose& pose) {
    const float sweep = Ease(t, 0.f, 0.3f);
    // The fall starts 0.1 s after the feet begin to slide and is complete at 0.8 s; for the rest
    // of the 1.4 s clip the body lies still.
    const float fall = Ease(t, 0.1f, 0.8f);
    rig.leftHip.Turn(pose, {-30.f * sweep, 0.f, 0.f});
    rig.rightHip.Turn(pose, {-15.f * sweep, 0.f, 0.f});
    rig.hips.Turn(pose, {-85.f * fall, 0.f, 0.f});
    rig.hips.Shift(pose, {0.f, -0.3f * fall, -0.2f * fall});
    // Hips and torso are separate halves, so each is tipped and lowered by itself; the legs, head
    // and arms follow their parent.
    rig.torso.Turn(pose, {-85.f * fall, 0.f, 0.f});
    rig.torso.Shift(pose, {0.f, -0.32f * fall, -0.22f * fall});
    rig.leftShoulder.Turn(pose, {-150.f * fall, 0.f, -20.f * fall});
    rig.rightShoulder.Turn(pose, {-150.f * fall, 0.f, 20.f * fall});
    rig.head.Turn(pose, {15.f * fall, 0.f, 0.f});
}

// Slumps, shakes the head and waves the matter away with the right hand.
void Rejected(const Rig& rig, float t, AnimationPose& pose) {
    const float slump = Ease(t, 0.f, 0.4f);
    // The head swings every 0.4 s at full strength first, then fades to nothing at 1.4 s, before
    // the clip ends at 1.6 s.
    const float shake = Wave(t, 0.4f) * (1.f - Ease(t, 0.4f, 1.4f));
    const float wave = Knock(t, 0.3f, 1.2f);
    rig.head.Turn(pose, {18.f * slump, 20.f * shake, 0.f});
    rig.torso.Turn(pose, {12.f * slump, 0.f, 0.f});
    rig.hips.Shift(pose, {0.f, -0.02f * slump, 0.f});
    rig.leftShoulder.Turn(pose, {0.f, 0.f, -3.f});
    rig.rightShoulder.Turn(pose, {-55.f * wave, 0.f, 15.f * wave});
}

void ChickenDance(const Rig& rig, float t, AnimationPose& pose) {
    // Every period here goes a whole number of times into the 1.2 s clip (0.3, 0.6 and 1.2), so
    // the loop closes without a jump.
    const float flap = Bump(t, 0.3f);
    const float dip = -0.04f * std::abs(Wave(t, 0.6f));
    rig.leftShoulder.Turn(pose, {-10.f, 0.f, -25.f - 45.f * flap});
    rig.rightShoulder.Turn(pose, {-10.f, 0.f, 25.f + 45.f * flap});
    rig.hips.Shift(pose, {0.f, dip, 0.f});
    rig.torso.Shift(pose, {0.f, dip, 0.f});
    rig.torso.Turn(pose, {12.f, 0.f, 0.f});
    rig.head.Turn(pose, {25.f * Bump(t, 0.6f), 0.f, 0.f});
    rig.leftHip.Turn(pose, {-15.f * Bump(t, 1.2f), 0.f, 0.f});
    // Half a period of phase lifts the right leg while the left one rests.
    rig.rightHip.Turn(pose, {-15.f * Bump(t, 1.2f, 0.5f), 0.f, 0.f});
}

// Four letters a second each, the arms moving on to the next letter in the last 0.4 s.
void YmcaDance(const Rig& rig, float t, AnimationPose& pose) {
    struct Letter {
        glm::vec3 left, right, torso;
    };
    static constexpr std::array<Letter, 4> LETTERS{{
        {{0.f, 0.f, -150.f}, {0.f, 0.f, 150.f}, {0.f, 0.f, 0.f}},     // Y
        {{-40.f, 0.f, -125.f}, {-40.f, 0.f, 125.f}, {8.f, 0.f, 0.f}}, // M
        {{0.f, 0.f, -150.f}, {0.f, 0.f, 60.f}, {0.f, 0.f, -15.f}},    // C
        {{-15.f, 0.f, -170.f}, {-15.f, 0.f, 170.f}, {0.f, 0.f, 0.f}}, // A
    }};
    const float beat = std::floor(t);
    const Letter& from = LETTERS[size_t(beat) % LETTERS.size()];
    // The index wraps, so the last letter moves on to the first and the 4 s loop closes.
    const Letter& to = LETTERS[(size_t(beat) + 1) % LETTERS.size()];
    // At t = 2.8 the beat is 2 and the move is half done between C and A: the left arm is at z =
    // -160, the right at 115 and the torso at -7.5.
    const float move = Ease(t - beat, 0.6f, 1.f);
    rig.leftShoulder.Turn(pose, glm::mix(from.left, to.left, move));
    rig.rightShoulder.Turn(pose, glm::mix(from.right, to.right, move));
    rig.torso.Turn(pose, glm::mix(from.torso, to.torso, move));
    const float dip = -0.03f * std::abs(Wave(t, 1.f));
    rig.hips.Shift(pose, {0.f, dip, 0.f});
    rig.torso.Shift(pose, {0.f, dip, 0.f});
}

void SambaDancing(const Rig& rig, float t, AnimationPose& pose) {
    const float sway = Wave(t, 1.f);
    const float step = Wave(t, 0.5f);
    rig.hips.Turn(pose, {0.f, 0.f, 10.f * sway});
    rig.hips.Shift(pose, {0.04f * sway, 0.f, 0.f});
    // The torso rolls against the hips but takes the same sideways shift below, which keeps the
    // halves joined at the waist.
    rig.torso.Turn(pose, {0.f, 15.f * sway, -6.f * sway});
    rig.torso.Shift(pose, {0.04f * sway, 0.f, 0.f});
    rig.leftHip.Turn(pose, {-22.f * std::max(0.f, step), 0.f, 0.f});
    // The negated step gives this leg the other half of the 0.5 s wave, so the feet lift in turn.
    rig.rightHip.Turn(pose, {-22.f * std::max(0.f, -step), 0.f, 0.f});
    rig.leftShoulder.Turn(pose, {-45.f + 20.f * step, 0.f, -35.f});
    rig.rightShoulder.Turn(pose, {-45.f - 20.f * step, 0.f, 35.f});
}

struct ClipEntry {
    const char* name;
    float length;
    bool loop;
    bool followsSpeed;
    // A plain function pointer lets the whole table be constexpr.
    void (*sample)(const Rig&, float, AnimationPose&);
};

// The rows follow the order of Names::ALL, which the compiler does not check. Too many rows fail
// to compile, but too few leave rows with a null name and sampler. A looping row's length must
// hold whole periods of its sampler's waves.
constexpr std::array<ClipEntry, Names::ALL.size()> CLIPS{{
    {Names::BREATHING_IDLE, 3.f, true, false, &BreathingIdle},
    {Names::RUNNING, CharacterClips::RUN_CYCLE, true, true, &Running},
    {Names::RIFLE_IDLE, 2.5f, true, false, &RifleIdle},
    {Names::RIFLE_RUN, CharacterClips::RUN_CYCLE, true, true, &RifleRun},
    {Names::HIT_ON_SIDE_OF_BODY, 0.9f, false, false, &HitOnSideOfBody},
    {Names::HIT_REACTION_IDLE, 0.8f, false, false, &HitReactionIdle},
    {Names::HIT_REACTION_RUN, 0.7f, false, false, &HitReactionRun},
    {Names::SWEEP_FALL, 1.4f, false, false, &SweepFall},
    {Names::REJECTED, 1.6f, false, false, &Rejected},
    {Names::CHICKEN_DANCE, 1.2f, true, false, &ChickenDance},
    {Names::YMCA_DANCE, 4.f, true, false, &YmcaDance},
    {Names::SAMBA_DANCING, 1.f, true, false, &SambaDancing},
}};

} // namespace

std::vector<Engine::AnimatorState> CharacterClips::States(const CharacterRig& rig) {
    std::vector<Engine::AnimatorState> states;
    states.reserve(CLIPS.size());
    for (const ClipEntry& entry : CLIPS) {
        Engine::AnimationClip clip{entry.name, entry.length, entry.loop,
                                   [rig, sample = entry.sample](float t, AnimationPose& pose) {
                                       rig.Rest(pose);
                                       sample(rig, t, pose);
                                   }};
        states.push_back({entry.name, std::move(clip), 1.f, entry.followsSpeed ? Names::SPEED_PARAMETER : ""});
    }
    return states;
}

} // namespace Quillmoor::Templates
