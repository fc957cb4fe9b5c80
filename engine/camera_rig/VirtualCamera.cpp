/*
 * Keeps the enabled cameras in one shared list, which the enable and disable hooks maintain, and
 * searches it afresh whenever the live one is asked for. Placement reads and writes the object's
 * own transform, so damping continues from wherever the last frame left it.
 */
#include "engine/camera_rig/VirtualCamera.h"

#include <algorithm>

#include "engine/camera_rig/FollowOffsetBody.h"
#include "engine/core/StaticState.h"

namespace Engine {

namespace {
std::vector<VirtualCamera*>& Enabled() {
    static std::vector<VirtualCamera*> cameras;
    return cameras;
}
const bool RESET_REGISTERED = StaticState::OnReset([] { Enabled().clear(); });
} // namespace

const std::vector<VirtualCamera*>& VirtualCamera::AllEnabled() {
    return Enabled();
}

VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* live = nullptr;
    for (VirtualCamera* camera : Enabled()) {
        // With >= a later entry wins a tie: priorities 10, 20, 20 give the third camera.
        if (!live || camera->priority >= live->priority) {
            live = camera;
        }
    }
    return live;
}

void VirtualCamera::OnEnable() {
    Enabled().push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(Enabled(), this);
}

CameraState VirtualCamera::UpdateState(float deltaTime, bool justLive) {
    Transform& transform = GetTransform();
    const FollowOffsetBody* body = GetComponent<FollowOffsetBody>();
    if (body && body->IsActiveAndEnabled() && follow) {
        const bool snap = justLive || _lastFollow != follow;
        transform.SetPosition(
            body->Solve(transform.GetPosition(), follow->GetTransform().GetPosition(), deltaTime, snap));
    }
    _lastFollow = follow;
    // Turning comes after the move, so the camera aims from its new position.
    if (lookAt) {
        transform.LookAt(lookAt->GetTransform().GetPosition());
    }
    return GetState();
}

CameraState VirtualCamera::GetState() const {
    const Transform& transform = GetTransform();
    return {transform.GetPosition(), transform.GetRotation(), fieldOfView};
}

} // namespace Engine
