// Sits on the main camera and, every late update, gives it the placement and lens of the live
// virtual camera. When the live camera changes it blends from where the main camera was to the
// new one (default: 0.5 s, ease in and out; a Cut style switches at once). Camera shakes from
// impulse sources are added on top.
#pragma once

#include <vector>

#include "engine/camera_rig/CameraBlend.h"
#include "engine/camera_rig/CameraImpulse.h"
#include "engine/camera_rig/CameraState.h"
#include "engine/camera_rig/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {

class CameraBrain final : public Component {
public:
    /// The virtual camera shown (or blended to) now; null before the first late update.
    VirtualCamera* ActiveVirtualCamera() const { return _live.Get(); }
    bool IsBlending() const { return _blending; }

    /// Starts a shake; it runs on frame time until it has died out.
    void AddImpulse(const CameraImpulse& impulse) { _impulses.push_back(impulse); }
    /// The sum of the running shakes.
    glm::vec3 ImpulseOffset() const;

    CameraBlend defaultBlend; // used whenever the live camera changes; default 0.5 s EaseInOut

protected:
    void OnLateUpdate() override;

private:
    void AdvanceImpulses(float deltaTime);
    /// Starts a blend from the last placement, or cuts when there is none or the style says so.
    void BeginTransition();
    void Place(const CameraState& state);

    Ref<VirtualCamera> _live;
    bool _placed = false;
    CameraState _lastPlacement; // without the shake
    CameraState _blendFrom;
    float _blendElapsed = 0.f;
    bool _blending = false;
    std::vector<CameraImpulse> _impulses;
};

} // namespace Engine
