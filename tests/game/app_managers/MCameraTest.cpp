/*
 * Drives the camera manager on the rig that the main scene uses: its registration, the overview
 * offset, which virtual camera is live, and how pointer input becomes flicks or taps. The fixture
 * builds the rig, aims the overview camera at the origin and collects both kinds of input in
 * vectors. Choosing a camera takes effect at once on the virtual cameras, while the main camera
 * follows when the brain next runs, so tests that look at the brain step a frame first.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera_rig/CameraBrain.h"
#include "engine/camera_rig/FollowOffsetBody.h"
#include "engine/core/Screen.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reactive/DisposableBag.h"

#include "framework/core/managers/Managers.h"

#include "game/app_core/CameraRigScene.h"
#include "game/app_managers/MCamera.h"
#include "game/configs/GameLayers.h"

#include "tests/support/EngineHost.h"

namespace {

using Bramblekit::Core::ManagersCore::Managers;
using Engine::SceneObject;
using Engine::VirtualCamera;
using Quillmoor::AppCore::CameraRigScene;
using Quillmoor::AppManagers::MCamera;
using Quillmoor::Configs::GameLayers;

constexpr float TOLERANCE = 1e-4f;
// The maximum is twice the minimum, so moving between them changes how far away the camera is but
// not the angle it looks from.
const glm::vec3 MIN_OFFSET{0.f, 8.f, -4.f};
const glm::vec3 MAX_OFFSET{0.f, 16.f, -8.f};

// The manager is added to a bare object with no rig around it. It has to log the problem and stay
// out of the registry, so that a lookup gives null and not a manager without a camera.
TEST(MCameraInitialisationTest, WithoutAMainCameraItLogsAndStaysUnregistered) {
    Testing::EngineHost host;
    SceneObject::Create("CameraManager")->AddComponent<MCamera>();
    host.Step();
    EXPECT_EQ(host.Logs().CountExact("[CameraManager]: Main camera is not assigned"), 1u);
    EXPECT_EQ(Managers::Resolve<MCamera>(), nullptr);
}

// The rig as the main scene builds it, framing a level centred on the origin from above.
class MCameraTest : public ::testing::Test {
protected:
    // The host is the first member, so it exists before this body creates scene objects and is
    // destroyed after the other members.
    MCameraTest() {
        CameraRigScene::Settings settings;
        settings.minFollowOffset = MIN_OFFSET;
        settings.maxFollowOffset = MAX_OFFSET;
        cameras = CameraRigScene::Build(settings);
        level = SceneObject::Create("LevelCenter");
        cameras->OnCaughtFlick.Subscribe([this](const Engine::PointerEventData& e) { flicks.push_back(e); }).AddTo(bag);
        cameras->OnCaughtTap.Subscribe([this](const Engine::PointerEventData& e) { taps.push_back(e); }).AddTo(bag);
        cameras->SetOverviewCam(level, 0.f);
        // Without this frame the main camera would not yet look at the level, and the taps at the
        // screen's centre depend on that view.
        host.Step(); // the brain places the main camera
    }

    // The name has to be that of a child of the rig, as the result of the search is used without a
    // check.
    VirtualCamera* Virtual(const char* name) const {
        return cameras->GetSceneObject().FindChild(name)->GetComponent<VirtualCamera>();
    }
    static glm::vec2 ScreenCentre() { return {Engine::Screen::Width() / 2.f, Engine::Screen::Height() / 2.f}; }

    Testing::EngineHost host;
    MCamera* cameras = nullptr;
    SceneObject* level = nullptr;
    Engine::DisposableBag bag;
    std::vector<Engine::PointerEventData> flicks;
    std::vector<Engine::PointerEventData> taps;
};

TEST_F(MCameraTest, RegistersWithTheMainCameraAndItsTransform) {
    EXPECT_EQ(Managers::Resolve<MCamera>(), cameras);
    ASSERT_NE(cameras->MainCamera(), nullptr);
    EXPECT_EQ(cameras->MainCamera(), Engine::Camera::Main());
    // Compares addresses: CamT has to be the camera's own transform, which keeps following it, and
    // not a copy.
    EXPECT_EQ(cameras->CamT(), &cameras->MainCamera()->GetTransform());
}

// The distance is a fraction from the minimum to the maximum offset, held to the range 0 to 1. For
// 0.25 the height is 8 + 8 * 0.25 = 10 and the depth -4 - 4 * 0.25 = -5; -2 counts as 0 and 1.5 as
// 1.
TEST_F(MCameraTest, OverviewOffsetFollowsTheClampedDistance) {
    struct Case {
        float distance;
        glm::vec3 offset;
    };
    const std::vector<Case> cases{{-2.f, MIN_OFFSET},
                                  {0.f, MIN_OFFSET},
                                  {0.25f, MIN_OFFSET + (MAX_OFFSET - MIN_OFFSET) * 0.25f},
                                  {1.f, MAX_OFFSET},
                                  {1.5f, MAX_OFFSET}};
    const auto* body = Virtual(CameraRigScene::OVERVIEW_CAMERA)->GetComponent<Engine::FollowOffsetBody>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        cameras->SetOverviewCam(level, c.distance);
        EXPECT_NEAR(glm::distance(body->followOffset, c.offset), 0.f, TOLERANCE);
    }
}

TEST_F(MCameraTest, OnlyTheCameraMadeLiveIsEnabledAndItTargetsTheGivenObject) {
    SceneObject* character = SceneObject::Create("Character");
    character->GetTransform().SetPosition({2, 0.5f, 1});
    struct Step {
        const char* live;
        std::function<void()> makeLive;
    };
    // The follow camera comes twice, so that a camera switched off by a later choice is also seen
    // to come back.
    const std::vector<Step> steps{
        {CameraRigScene::FOLLOW_CAMERA, [&] { cameras->SetFollowCam(character); }},
        {CameraRigScene::FOCUS_CAMERA, [&] { cameras->SetFocusCam(character); }},
        {CameraRigScene::OVERVIEW_CAMERA, [&] { cameras->SetOverviewCam(character, 0.5f); }},
        {CameraRigScene::FOLLOW_CAMERA, [&] { cameras->SetFollowCam(character); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.live);
        step.makeLive();
        for (const char* name :
             {CameraRigScene::OVERVIEW_CAMERA, CameraRigScene::FOLLOW_CAMERA, CameraRigScene::FOCUS_CAMERA}) {
            // Wrapped in a string so that the texts are compared and not the pointers.
            EXPECT_EQ(Virtual(name)->IsEnabled(), std::string(name) == step.live) << name;
        }
        VirtualCamera* live = Virtual(step.live);
        EXPECT_EQ(live->follow.Get(), character);
        EXPECT_EQ(live->lookAt.Get(), character);
        host.Step();
        EXPECT_EQ(cameras->MainCamera()->GetComponent<Engine::CameraBrain>()->ActiveVirtualCamera(), live);
    }
}

TEST_F(MCameraTest, FollowCameraStartsFiveUnitsBehindTheMainCamera) {
    // Read before the switch, because the follow camera's start is measured from where the main
    // camera stood at that moment. The setback runs along the world's z axis, whichever way the
    // camera looks.
    const glm::vec3 main = cameras->CamT()->GetPosition();
    cameras->SetFollowCam(level);
    const glm::vec3 start = Virtual(CameraRigScene::FOLLOW_CAMERA)->GetTransform().GetPosition();
    EXPECT_NEAR(glm::distance(start, main - glm::vec3(0, 0, MCamera::FOLLOW_CAMERA_SETBACK)), 0.f, TOLERANCE);
}

// The 60 units are covered in 3 moves of 20, and the flick is raised once, at the first of them,
// so its delta is 20 and not the whole way.
TEST_F(MCameraTest, ADragOnTheCatcherIsOneFlickWithTheFirstMovesDeltaAndNoTap) {
    host.Drag(ScreenCentre(), ScreenCentre() + glm::vec2(60, 0), 3);
    ASSERT_EQ(flicks.size(), 1u);
    EXPECT_EQ(flicks[0].delta, glm::vec2(20, 0));
    EXPECT_TRUE(taps.empty());
}

TEST_F(MCameraTest, APlainTapOnTheCatcherIsATap) {
    host.Tap(ScreenCentre());
    // A second tap away from the centre shows that the catcher covers more than the middle of the
    // view.
    host.Tap(ScreenCentre() + glm::vec2(30, -50));
    EXPECT_EQ(taps.size(), 2u);
    EXPECT_TRUE(flicks.empty());
}

// What lies between the camera and the catcher decides: a cube takes the pointer, the
// character's body (on the pointer-ignoring layer) lets it through.
TEST_F(MCameraTest, ColliderInFrontTakesThePointerUnlessItsLayerIgnoresPointers) {
    struct Case {
        const char* name;
        int layer;
        size_t catcherTaps;
    };
    for (const Case& c :
         std::vector<Case>{{"cube", GameLayers::DEFAULT, 0u}, {"character", GameLayers::IGNORE_POINTER, 1u}}) {
        SCOPED_TRACE(c.name);
        // The vector belongs to the fixture, so taps from the case before would be counted again.
        taps.clear();
        SceneObject* obstacle = SceneObject::Create(c.name);
        obstacle->SetLayer(c.layer);
        // A new object stands at the origin, the point the camera looks at, so the sphere lies in
        // the path of a tap at the screen's centre.
        obstacle->AddComponent<Engine::SphereCollider>()->radius = 1.f;
        host.Tap(ScreenCentre());
        EXPECT_EQ(taps.size(), c.catcherTaps);
        // Removed before the next case: if the cube's sphere stayed, it would take the character's
        // tap and turn the expected 1 into 0.
        Engine::Object::DestroyImmediate(obstacle);
    }
}

TEST_F(MCameraTest, CatcherIsBoundOnlyWhileTheManagerIsEnabled) {
    cameras->SetEnabled(false);
    host.Tap(ScreenCentre());
    EXPECT_TRUE(taps.empty());
    cameras->SetEnabled(true); // binds afresh, not a second time
    host.Tap(ScreenCentre());
    // A catcher bound twice would report this one tap as two.
    EXPECT_EQ(taps.size(), 1u);
}

} // namespace
