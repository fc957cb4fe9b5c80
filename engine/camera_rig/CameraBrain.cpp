/*
 * Each late update moves this object to the live virtual camera's state, blending from the last
 * placement when the live camera changes, and adds the summed impulse offsets on top.
 */
#include "engine/camera_rig/CameraBrain.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace Engine {

glm::vec3 CameraBrain::ImpulseOffset() const {
    glm::vec3 sum(0.f);
    for (const CameraImpulse& impulse : _impulses) {
        sum += impulse.Offset();
    }
    return sum;
}

void CameraBrain::OnLateUpdate() {
    const float deltaTime = Time::DeltaTime();
    AdvanceImpulses(deltaTime);
    VirtualCamera* live = VirtualCamera::Live();
    if (!live) {
        // Forgetting the camera makes even the same one count as a change when it comes back.
        _live = nullptr;
        _blending = false;
        return;
    }
    const bool changed = live != _live.Get();
    if (changed) {
        BeginTransition();
        _live = live;
    }
    CameraState state = live->UpdateState(deltaTime, changed);
    if (_blending) {
        _blendElapsed += deltaTime;
        // With the default half-second ease, 0.125 s gives t = 0.25 and a weight of about 0.16.
        state = CameraState::Lerp(_blendFrom, state, defaultBlend.Weight(_blendElapsed));
        _blending = _blendElapsed < defaultBlend.duration;
    }
    Place(state);
}

void CameraBrain::AdvanceImpulses(float deltaTime) {
    for (CameraImpulse& impulse : _impulses) {
        impulse.elapsed += deltaTime;
    }
    std::erase_if(_impulses, [](const CameraImpulse& impulse) { return impulse.IsOver(); });
}

void CameraBrain::BeginTransition() {
    // Before the first placement there is no view to blend from, so the camera cuts.
    _blending = _placed && !defaultBlend.IsCut();
    // In mid-blend this is the blended view, so a second change starts without a jump.
    _blendFrom = _lastPlacement;
    _blendElapsed = 0.f;
}

void CameraBrain::Place(const CameraState& state) {
    // Stored without the impulse offset, which would otherwise be carried into the next blend's
    // start.
    _lastPlacement = state;
    _placed = true;
    Transform& transform = GetTransform();
    transform.SetPosition(state.position + ImpulseOffset());
    transform.SetRotation(state.rotation);
    if (Camera* camera = GetComponent<Camera>()) {
        camera->fieldOfView = state.fieldOfView;
    }
}

} // namespace Engine
