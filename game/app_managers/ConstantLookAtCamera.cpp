/*
 * Waits for the camera manager on each enable, then copies the camera's direction to this object
 * every late update until it is disabled.
 */
#include "game/app_managers/ConstantLookAtCamera.h"

#include "engine/core/Ref.h"
#include "engine/reactive/Observables.h"

#include "framework/core/managers/Managers.h"
#include "framework/utilities/VectorMath.h"

#include "game/app_managers/MCamera.h"

namespace Quillmoor::AppManagers {

void ConstantLookAtCamera::OnDisable() {
    // Bumping the count here as well makes a pending resolve stale: enabling gives 1, disabling 2,
    // enabling again 3, so the first resolve wakes holding 1 and stops, leaving a single
    // subscription.
    ++_enableCount;
    LifetimeDisposables.Clear();
}

Engine::AsyncTask<> ConstantLookAtCamera::FaceCameraEveryFrame() {
    const uint32_t enable = ++_enableCount;
    AppManagers::MCamera* manager =
        co_await Bramblekit::Core::ManagersCore::Managers::ResolveAsync<AppManagers::MCamera>();
    if (manager == nullptr || enable != _enableCount || !GetSceneObject().IsActiveInHierarchy()) {
        co_return;
    }
    Engine::Observables::EveryLateUpdate()
        .Subscribe([this, cameras = Engine::Ref(manager)] {
            // The manager or its camera may vanish later; such a frame keeps the last rotation.
            if (const Engine::Transform* camera = cameras ? cameras->CamT() : nullptr) {
                GetTransform().SetRotation(Bramblekit::Utilities::VectorMath::LookRotation(camera->Forward()));
            }
        })
        .AddTo(LifetimeDisposables);
}

} // namespace Quillmoor::AppManagers
