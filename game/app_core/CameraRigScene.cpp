/*
 * Assembles the camera part of a scene from one Settings value: a main camera object, and a
 * manager object that has three virtual cameras and the flick catcher as children. Helpers in the
 * unnamed namespace make the pieces, and Build collects their pointers in a Rig that it passes to
 * the manager component. The manager object stays inactive until that component has been added, so
 * the order of the steps in Build matters.
 */
#include "game/app_core/CameraRigScene.h"

#include "engine/camera_rig/CameraBrain.h"
#include "engine/camera_rig/FollowOffsetBody.h"
#include "engine/camera_rig/VirtualCamera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/EventSystem.h"

#include "framework/utilities/Triggerable.h"

#include "game/configs/GameLayers.h"

namespace Quillmoor::AppCore {

namespace {

// The offset serves twice, as the object's starting position and as the body's followOffset. The
// position has to be set before LookAt, which aims from where the object stands: the default
// follow camera starts at (0, 7, -4) and looks at the origin.
Engine::VirtualCamera* AddVirtualCamera(Engine::SceneObject& manager, const char* name, glm::vec3 offset,
                                        glm::vec3 damping) {
    Engine::SceneObject* object = Engine::SceneObject::Create(name, &manager);
    object->GetTransform().SetPosition(offset);
    object->GetTransform().LookAt({0.f, 0.f, 0.f});
    auto* body = object->AddComponent<Engine::FollowOffsetBody>();
    body->followOffset = offset;
    body->damping = damping;
    return object->AddComponent<Engine::VirtualCamera>();
}

Bramblekit::Utilities::Triggerable* AddFlickCatcher(Engine::SceneObject& manager,
                                                    const CameraRigScene::Settings& settings) {
    Engine::SceneObject* object = Engine::SceneObject::Create(CameraRigScene::FLICK_CATCHER, &manager);
    object->SetLayer(Configs::GameLayers::FLICK_CATCHER);
    object->GetTransform().SetPosition({0.f, settings.catcherHeight, 0.f});
    auto* plane = object->AddComponent<Engine::BoxCollider>();
    // Thin in y and square in x and z: 200 by 0.1 by 200 with the default settings.
    plane->size = {settings.catcherSize, CameraRigScene::CATCHER_THICKNESS, settings.catcherSize};
    return object->AddComponent<Bramblekit::Utilities::Triggerable>();
}

// Build passes minFollowOffset here, so this camera starts at the same offset as the overview
// virtual camera, the one left enabled.
Engine::Camera* AddMainCamera(glm::vec3 position) {
    Engine::SceneObject* object = Engine::SceneObject::Create(CameraRigScene::MAIN_CAMERA);
    object->GetTransform().SetPosition(position);
    object->GetTransform().LookAt({0.f, 0.f, 0.f});
    auto* camera = object->AddComponent<Engine::Camera>();
    camera->isMain = true;
    object->AddComponent<Engine::CameraBrain>();
    return camera;
}

} // namespace

AppManagers::MCamera* CameraRigScene::Build() {
    return Build(Settings{});
}

AppManagers::MCamera* CameraRigScene::Build(const Settings& settings) {
    // This changes the current event system's own raycaster, so the mask stays in force after
    // Build returns and applies to pointer raycasts outside the rig too.
    Engine::EventSystem::Current().GetPhysicsRaycaster().eventMask =
        Engine::LayerMask::Everything().Without(Configs::GameLayers::IGNORE_POINTER);

    AppManagers::MCamera::Rig rig;
    rig.mainCamera = AddMainCamera(settings.minFollowOffset);
    rig.minFollowOffset = settings.minFollowOffset;
    rig.maxFollowOffset = settings.maxFollowOffset;

    // Built inactive, so the manager's initialisation sees the whole rig when it is switched on.
    Engine::SceneObject* manager = Engine::SceneObject::Create(MANAGER);
    manager->SetActive(false);
    rig.overviewCamera = AddVirtualCamera(*manager, OVERVIEW_CAMERA, settings.minFollowOffset, settings.damping);
    rig.followCamera = AddVirtualCamera(*manager, FOLLOW_CAMERA, settings.followOffset, settings.damping);
    rig.focusCamera = AddVirtualCamera(*manager, FOCUS_CAMERA, settings.focusOffset, settings.damping);
    // The overview camera is live until the first Set...Cam call.
    rig.followCamera->SetEnabled(false);
    rig.focusCamera->SetEnabled(false);
    rig.flickCatcher = AddFlickCatcher(*manager, settings);
    // The rig is handed over here, so its pointers and offsets have to be filled in before this
    // line.
    auto* camera = manager->AddComponent<AppManagers::MCamera>(rig);
    manager->SetActive(true);
    return camera;
}

} // namespace Quillmoor::AppCore
