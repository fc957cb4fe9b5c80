/*
 * Switches between virtual cameras and turns pointer events on the flick catcher into signals.
 * Each Set call takes its camera from the rig, does nothing when it is missing, and otherwise ends
 * in MakeLive, which enables it and disables the others in _allCams. Initialization fills that
 * list, so a switch made before the first one turns no other camera off. The catcher's handlers
 * share _catcherIsInDrag to tell a tap from a drag's end.
 */
#include "game/app_managers/MCamera.h"

#include <algorithm>
#include <initializer_list>

#include "engine/camera_rig/FollowOffsetBody.h"
#include "engine/core/Logger.h"
#include "engine/reactive/Disposable.h"
#include "engine/ui/PointerEventType.h"

namespace Quillmoor::AppManagers {

using Engine::PointerEventType;

Engine::Transform* MCamera::CamT() const {
    Engine::Camera* camera = MainCamera();
    return camera != nullptr ? &camera->GetTransform() : nullptr;
}

Engine::AsyncTask<> MCamera::ManagerInitialization() {
    if (!_rig.mainCamera) {
        Engine::Logger::Error("[CameraManager]: Main camera is not assigned", this);
        AbortRegistration();
        co_return;
    }
    _allCams.clear();
    for (Engine::VirtualCamera* camera : GetSceneObject().GetComponentsInChildren<Engine::VirtualCamera>()) {
        _allCams.emplace_back(camera);
    }
    if (Bramblekit::Utilities::Triggerable* catcher = _rig.flickCatcher.Get()) {
        BindFlickCatcher(*catcher);
    }
    co_return;
}

// The entries call into this manager, so they go with its enabled period: each enable binds
// them afresh and the disable (or an abort) removes them.
void MCamera::BindFlickCatcher(Bramblekit::Utilities::Triggerable& catcher) {
    // A disable in mid-drag removes the EndDrag entry and can leave the flag raised, which would
    // swallow later taps, so each binding starts from false.
    _catcherIsInDrag = false;
    catcher.ReplaceTrigger(PointerEventType::BeginDrag, [this](Engine::PointerEventData& eventData) {
        OnCaughtFlick.Execute(eventData);
        _catcherIsInDrag = true;
    });
    catcher.ReplaceTrigger(PointerEventType::EndDrag, [this](Engine::PointerEventData&) { _catcherIsInDrag = false; });
    catcher.ReplaceTrigger(PointerEventType::PointerClick, [this](Engine::PointerEventData& eventData) {
        // The click that ends a drag is dropped only if it arrives before EndDrag lowers the flag.
        if (!_catcherIsInDrag) {
            OnCaughtTap.Execute(eventData);
        }
    });
    Engine::Disposable::Create([catcherRef = Engine::Ref(&catcher)] {
        if (catcherRef) {
            for (PointerEventType type :
                 {PointerEventType::BeginDrag, PointerEventType::EndDrag, PointerEventType::PointerClick}) {
                catcherRef->RemoveTrigger(type);
            }
        }
    }).AddTo(LifetimeDisposables);
}

void MCamera::SetOverviewCam(Engine::SceneObject* overviewTarget, float distance) {
    Engine::VirtualCamera* camera = _rig.overviewCamera.Get();
    if (camera == nullptr) {
        return;
    }
    const float share = std::clamp(distance, 0.f, 1.f);
    if (auto* body = camera->GetComponent<Engine::FollowOffsetBody>()) {
        // Interpolates per axis: between (0, 10, -10) and (0, 20, -30), a distance of 0.25 gives
        // (0, 12.5, -15), while 1.7 is clamped to 1 and gives the maximum.
        body->followOffset = _rig.minFollowOffset + (_rig.maxFollowOffset - _rig.minFollowOffset) * share;
    }
    MakeLive(*camera, overviewTarget);
}

void MCamera::SetFollowCam(Engine::SceneObject* followTarget) {
    Engine::VirtualCamera* camera = _rig.followCamera.Get();
    if (camera == nullptr) {
        return;
    }
    if (Engine::Transform* main = CamT()) {
        // With the main camera at z = -12 this one starts at z = -17; without a main camera it
        // keeps its own position.
        camera->GetTransform().SetPosition(main->GetPosition() - glm::vec3(0.f, 0.f, FOLLOW_CAMERA_SETBACK));
    }
    MakeLive(*camera, followTarget);
}

void MCamera::SetFocusCam(Engine::SceneObject* focusTarget) {
    if (Engine::VirtualCamera* camera = _rig.focusCamera.Get()) {
        MakeLive(*camera, focusTarget);
    }
}

void MCamera::MakeLive(Engine::VirtualCamera& camera, Engine::SceneObject* target) {
    // Enabled before the loop, so the switch has no moment with all the manager's cameras off.
    camera.SetEnabled(true);
    for (const Engine::Ref<Engine::VirtualCamera>& other : _allCams) {
        if (other && other.Get() != &camera) {
            other->SetEnabled(false);
        }
    }
    camera.follow = target;
    camera.lookAt = target;
}

} // namespace Quillmoor::AppManagers
