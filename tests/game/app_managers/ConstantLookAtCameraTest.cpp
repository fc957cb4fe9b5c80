/*
 * Checks that a label turns to the main camera's viewing direction once the camera manager exists,
 * and keeps its rotation when its component is disabled and the camera turns away. The label gets
 * a frame before the rig is built, so the component has to cope with a late manager.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"

#include "game/app_core/CameraRigScene.h"
#include "game/app_managers/ConstantLookAtCamera.h"

#include "tests/support/EngineHost.h"

namespace {

using Engine::SceneObject;

constexpr float TOLERANCE = 1e-4f;

// Distance between the two forward directions: 0 when they agree, 2 when they are opposite.
float Misalignment(const SceneObject& object, const Engine::Transform& camera) {
    return glm::distance(object.GetTransform().Forward(), camera.Forward());
}

TEST(ConstantLookAtCameraTest, FacesTheWayTheMainCameraLooksOnceTheManagerIsThereAndStopsWhenDisabled) {
    Testing::EngineHost host;
    SceneObject* label = SceneObject::Create("Label");
    auto* facing = label->AddComponent<Quillmoor::AppManagers::ConstantLookAtCamera>();
    host.Step(); // still waiting for the camera manager
    auto* cameras = Quillmoor::AppCore::CameraRigScene::Build();
    SceneObject* level = SceneObject::Create("Level");
    cameras->SetOverviewCam(level, 0.f);
    host.Step(2);
    const Engine::Transform& camera = *cameras->CamT();
    EXPECT_NEAR(Misalignment(*label, camera), 0.f, TOLERANCE);

    facing->SetEnabled(false);
    const glm::quat before = label->GetTransform().GetRotation();
    cameras->SetFollowCam(level); // the follow camera looks down at another angle
    host.Step(60);
    // Shows that the camera did turn; otherwise the unchanged rotation checked next would prove
    // nothing.
    EXPECT_GT(Misalignment(*label, camera), 0.01f);
    EXPECT_EQ(label->GetTransform().GetRotation(), before);
}

} // namespace
