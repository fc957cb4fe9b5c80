// The camera manager: owns the main camera, the overview, follow and focus virtual cameras (one
// of them live at a time) and the flick catcher behind the level, whose drags and taps become
// the game-wide OnCaughtFlick and OnCaughtTap signals.
#pragma once

#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/async/AsyncTask.h"
#include "engine/camera_rig/VirtualCamera.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reactive/Signal.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"

#include "framework/core/managers/Manager.h"
#include "framework/utilities/Triggerable.h"

namespace Quillmoor::AppManagers {

class MCamera : public Bramblekit::Core::ManagersCore::Manager<MCamera> {
public:
    /// The scene pieces the manager works with, wired when the scene is built.
    struct Rig {
        Engine::Ref<Engine::Camera> mainCamera;                       // required; default none
        Engine::Ref<Engine::VirtualCamera> overviewCamera;            // frames the whole level; default none
        Engine::Ref<Engine::VirtualCamera> followCamera;              // tracks the character; default none
        Engine::Ref<Engine::VirtualCamera> focusCamera;               // default none
        Engine::Ref<Bramblekit::Utilities::Triggerable> flickCatcher; // default none
        glm::vec3 minFollowOffset{0.f}; // overview offset for the narrowest level; default zero
        glm::vec3 maxFollowOffset{0.f}; // overview offset for the widest level; default zero
    };

    MCamera() = default;
    explicit MCamera(Rig rig) : _rig(std::move(rig)) {}

    /// A drag began on the flick catcher; the event's delta gives the flick's direction.
    Engine::Signal<Engine::PointerEventData> OnCaughtFlick;
    /// A click on the flick catcher that did not end a drag.
    Engine::Signal<Engine::PointerEventData> OnCaughtTap;

    /// Null when the main camera is not assigned or is gone.
    Engine::Camera* MainCamera() const { return _rig.mainCamera.Get(); }
    /// The main camera's transform; null when the camera is gone.
    Engine::Transform* CamT() const;

    /// Makes the overview camera live on `overviewTarget`, its follow offset `distance` (clamped
    /// to 0..1) of the way from the minimum to the maximum offset.
    void SetOverviewCam(Engine::SceneObject* overviewTarget, float distance);
    /// Makes the follow camera live on `followTarget`, starting 5 units behind the main camera.
    void SetFollowCam(Engine::SceneObject* followTarget);
    void SetFocusCam(Engine::SceneObject* focusTarget);

    /// How far along world -z the follow camera starts from the main camera.
    static constexpr float FOLLOW_CAMERA_SETBACK = 5.f;

protected:
    Engine::AsyncTask<> ManagerInitialization() override;

private:
    void BindFlickCatcher(Bramblekit::Utilities::Triggerable& catcher);
    /// Enables `camera` alone among the manager's virtual cameras and points it at `target`.
    void MakeLive(Engine::VirtualCamera& camera, Engine::SceneObject* target);

    Rig _rig;
    std::vector<Engine::Ref<Engine::VirtualCamera>> _allCams;
    bool _catcherIsInDrag = false;
};

} // namespace Quillmoor::AppManagers
