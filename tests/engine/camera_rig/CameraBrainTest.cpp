/*
 * Checks how a camera brain drives the real camera from virtual cameras: which one is live, how
 * the view blends or cuts between them, how a follow body and a look-at target place it, and how
 * an impulse shakes it. Each test sets up virtual cameras, steps the host and reads the real
 * camera's transform, since the brain applies its result as frames run. Frame length and blend
 * time divide exactly, so positions in mid-blend can be compared with computed values. The first
 * camera to become live is taken without a blend, which is why blend tests step once before adding
 * the second.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/camera_rig/CameraBrain.h"
#include "engine/camera_rig/FollowOffsetBody.h"
#include "engine/camera_rig/ImpulseSource.h"
#include "engine/camera_rig/VirtualCamera.h"
#include "engine/render/Camera.h"

#include "tests/support/EngineHost.h"

namespace {

using Engine::SceneObject;
using Engine::VirtualCamera;

// 1/64 s frames add up exactly: the 0.5 s default blend takes 32 of them.
constexpr float FRAME = 1.f / 64.f;
// Allows for float rounding in positions, rotations and the field of view; the damping checks use
// a wider bound.
constexpr float TOLERANCE = 1e-4f;

class CameraBrainTest : public ::testing::Test {
protected:
    // The host is a member and so is constructed before this body runs, which lets the body create
    // scene objects.
    CameraBrainTest() {
        SceneObject* object = SceneObject::Create("MainCamera");
        camera = object->AddComponent<Engine::Camera>();
        camera->isMain = true;
        brain = object->AddComponent<Engine::CameraBrain>();
    }

    // The defaults leave a camera at priority 10, so a test makes a later one win clearly by
    // giving it 20. The priority is assigned after the component was added, and the choice of the
    // live camera has to respect that.
    VirtualCamera* Virtual(const char* name, glm::vec3 position, int priority = 10, float fov = 60.f) {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform().SetPosition(position);
        auto* virtualCamera = object->AddComponent<VirtualCamera>();
        virtualCamera->priority = priority;
        virtualCamera->fieldOfView = fov;
        return virtualCamera;
    }
    SceneObject* Target(glm::vec3 position) {
        SceneObject* target = SceneObject::Create("Target");
        target->GetTransform().SetPosition(position);
        return target;
    }
    glm::vec3 CameraPosition() const { return camera->GetTransform().GetPosition(); }

    Testing::EngineHost host{FRAME};
    Engine::Camera* camera = nullptr;
    Engine::CameraBrain* brain = nullptr;
};

TEST_F(CameraBrainTest, TakesTheFirstLiveCameraAtOnce) {
    VirtualCamera* view = Virtual("View", {1, 2, 3}, 10, 40.f);
    view->GetTransform().SetEulerAngles({10, 20, 0});
    host.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), view);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(glm::distance(CameraPosition(), glm::vec3(1, 2, 3)), 0.f, TOLERANCE);
    // The quaternions q and -q describe the same rotation, so the absolute value of their dot
    // product is compared: 1 means equal orientation for either sign.
    EXPECT_NEAR(std::abs(glm::dot(camera->GetTransform().GetRotation(), view->GetTransform().GetRotation())), 1.f,
                TOLERANCE);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40.f);
}

TEST_F(CameraBrainTest, HighestPriorityIsLiveAndTiesGoToTheLatestEnabled) {
    VirtualCamera* low = Virtual("Low", {});
    VirtualCamera* high = Virtual("High", {}, 20);
    VirtualCamera* laterHigh = Virtual("LaterHigh", {}, 20);
    // The choice is up to date without a host step; the brain merely picks it up in the next
    // frame.
    EXPECT_EQ(VirtualCamera::Live(), laterHigh);
    // Switching off and on again makes this camera the latest enabled one, so the tie at priority
    // 20 now goes its way.
    high->SetEnabled(false);
    high->SetEnabled(true);
    EXPECT_EQ(VirtualCamera::Live(), high);
    // Deactivating the whole scene object takes a camera out of the choice just as disabling the
    // component does. With both cameras of priority 20 out, the low one is left.
    high->GetSceneObject().SetActive(false);
    laterHigh->SetEnabled(false);
    EXPECT_EQ(VirtualCamera::Live(), low);
    host.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), low);
}

// The weight of the default blend after `frames` frames: smoothstep of the elapsed share.
float EaseInOut(int frames) {
    // After 8 frames t is 8/64/0.5 = 0.25 and the weight 0.0625 * 2.5 = 0.15625; after 16 both are
    // 0.5. The clamp holds the weight at 1 once the blend is over.
    const float t = std::min(float(frames) * FRAME / 0.5f, 1.f);
    return t * t * (3.f - 2.f * t);
}

TEST_F(CameraBrainTest, BlendsToANewLiveCameraWithEaseInAndOut) {
    Virtual("From", {0, 0, 0}, 10, 60.f);
    host.Step();
    VirtualCamera* to = Virtual("To", {10, 0, 0}, 20, 40.f);
    int frames = 0;
    // The samples count frames since the blend began, so each round steps only the difference to
    // the previous one. At 16 frames the weight of 0.5 gives x = 5 and a field of view of 50.
    for (int sample : {8, 16, 24}) {
        host.Step(sample - frames);
        frames = sample;
        EXPECT_TRUE(brain->IsBlending()) << frames;
        EXPECT_NEAR(CameraPosition().x, 10.f * EaseInOut(frames), TOLERANCE) << frames;
        EXPECT_NEAR(camera->fieldOfView, 60.f - 20.f * EaseInOut(frames), TOLERANCE) << frames;
    }
    // The 32nd frame completes the 0.5 s, and from then on the brain must no longer report a
    // blend.
    host.Step(32 - frames);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveVirtualCamera(), to);
    EXPECT_NEAR(CameraPosition().x, 10.f, TOLERANCE);
}

TEST_F(CameraBrainTest, CutStyleSwitchesAtOnce) {
    brain->defaultBlend.style = Engine::CameraBlendStyle::Cut;
    Virtual("From", {0, 0, 0});
    host.Step();
    Virtual("To", {10, 0, 0}, 20);
    host.Step();
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(CameraPosition().x, 10.f, TOLERANCE);
}

// Halfway the camera stands at x = 5. Disabling the target makes the camera at 0 live again, and a
// new blend starts from 5: after 16 more frames it is halfway, at 2.5. Starting over from the
// disabled camera at 10 would give 5 instead.
TEST_F(CameraBrainTest, ChangeDuringABlendBlendsOnFromWhereTheCameraIs) {
    Virtual("From", {0, 0, 0});
    host.Step();
    VirtualCamera* to = Virtual("To", {10, 0, 0}, 20);
    host.Step(16);
    ASSERT_NEAR(CameraPosition().x, 5.f, TOLERANCE);
    to->SetEnabled(false);
    host.Step(16);
    EXPECT_NEAR(CameraPosition().x, 2.5f, TOLERANCE);
}

TEST_F(CameraBrainTest, RigidBodyKeepsTheOffsetFromTheFollowTarget) {
    VirtualCamera* view = Virtual("Follow", {});
    auto* body = view->GetSceneObject().AddComponent<Engine::FollowOffsetBody>();
    body->followOffset = {0, 5, -5};
    // Zero damping makes the body rigid, so every move of the target shows in full after one
    // frame: {3, 0, 2} plus the offset gives {3, 5, -3}.
    body->damping = glm::vec3(0.f);
    SceneObject* target = Target({3, 0, 2});
    view->follow = target;
    host.Step();
    EXPECT_NEAR(glm::distance(CameraPosition(), glm::vec3(3, 5, -3)), 0.f, TOLERANCE);
    target->GetTransform().SetPosition({4, 0, 2});
    host.Step();
    EXPECT_NEAR(glm::distance(CameraPosition(), glm::vec3(4, 5, -3)), 0.f, TOLERANCE);
}

// The remaining gap shrinks as 0.01 to the power of elapsed time over damping time. After 32
// frames, 0.5 s, x with damping 1 has 0.01^0.5 = 0.1 of its gap left, while z with damping 0.5 has
// 0.01 left. After 64 frames x reaches 0.01 as well.
TEST_F(CameraBrainTest, DampedAxesCloseNinetyNinePercentOfAGapInTheirDampingTime) {
    VirtualCamera* view = Virtual("Follow", {});
    auto* body = view->GetSceneObject().AddComponent<Engine::FollowOffsetBody>();
    body->followOffset = {0, 0, 0};
    body->damping = {1, 0, 0.5f};
    SceneObject* target = Target({0, 0, 0});
    view->follow = target;
    host.Step(); // becoming live places the camera without damping
    ASSERT_NEAR(glm::length(CameraPosition()), 0.f, TOLERANCE);
    // An equal gap of 2 on each axis, so the differences between the axes come from their damping
    // alone.
    target->GetTransform().SetPosition({2, 2, 2});
    host.Step(32);
    EXPECT_NEAR(CameraPosition().x, 2.f * (1.f - 0.1f), 1e-3f); // half its damping time: 90%
    EXPECT_NEAR(CameraPosition().y, 2.f, TOLERANCE);            // rigid
    EXPECT_NEAR(CameraPosition().z, 2.f * 0.99f, 1e-3f);
    host.Step(32);
    EXPECT_NEAR(CameraPosition().x, 2.f * 0.99f, 1e-3f);
}

// The body keeps its default damping here. Changing to another target must still jump the 6 units
// in one frame instead of gliding there as it would behind a moving target.
TEST_F(CameraBrainTest, NewFollowTargetIsTakenWithoutDamping) {
    VirtualCamera* view = Virtual("Follow", {});
    view->GetSceneObject().AddComponent<Engine::FollowOffsetBody>()->followOffset = {0, 1, 0};
    view->follow = Target({0, 0, 0});
    host.Step();
    view->follow = Target({6, 0, 0});
    host.Step();
    EXPECT_NEAR(glm::distance(CameraPosition(), glm::vec3(6, 1, 0)), 0.f, TOLERANCE);
}

TEST_F(CameraBrainTest, LookAtTargetTurnsTheCamera) {
    VirtualCamera* view = Virtual("Overview", {0, 5, -5});
    view->lookAt = Target({0, 0, 0});
    host.Step();
    const glm::vec3 forward = camera->GetTransform().Forward();
    // The expected direction is the target's position minus the camera's: {0, 0, 0} - {0, 5, -5} =
    // {0, -5, 5}, normalized.
    EXPECT_NEAR(glm::distance(forward, glm::normalize(glm::vec3(0, -5, 5))), 0.f, TOLERANCE);
}

TEST_F(CameraBrainTest, ImpulseShakesTheCameraAndDiesOutToNothing) {
    Virtual("View", {1, 1, 1});
    auto* source = SceneObject::Create("Cube")->AddComponent<Engine::ImpulseSource>();
    // 0.25 s is 16 frames of 1/64 s: the loop covers the first 15, and the step after it reaches
    // the end of the impulse.
    source->duration = 0.25f;
    host.Step();
    source->GenerateImpulse({0, 1, 0});
    float firstHalfPeak = 0.f;
    float secondHalfPeak = 0.f;
    for (int frame = 1; frame < 16; ++frame) {
        host.Step();
        const glm::vec3 offset = CameraPosition() - glm::vec3(1, 1, 1);
        EXPECT_NEAR(offset.x, 0.f, TOLERANCE);
        // The shake follows the impulse's direction and never exceeds its strength of 1.
        EXPECT_LE(std::abs(offset.y), 1.f);
        // The peaks of the two halves are compared rather than single frames, because the offset
        // may swing through zero while its strength fades.
        float& peak = frame < 8 ? firstHalfPeak : secondHalfPeak;
        peak = std::max(peak, std::abs(offset.y));
    }
    EXPECT_GT(firstHalfPeak, 0.2f);
    EXPECT_LT(secondHalfPeak, firstHalfPeak);
    host.Step();
    // Exactly zero, not merely small: a finished impulse may leave no residue that would keep the
    // camera off its place.
    EXPECT_EQ(brain->ImpulseOffset(), glm::vec3(0.f));
    EXPECT_NEAR(glm::distance(CameraPosition(), glm::vec3(1, 1, 1)), 0.f, 1e-6f);
}

} // namespace
