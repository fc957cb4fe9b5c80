// A camera placement the main camera can take. Enabled virtual cameras compete: the one with
// the highest priority (of equal ones, the most recently enabled) is live, and the CameraBrain
// on the main camera shows it. A FollowOffsetBody next to it moves it after its follow target;
// a look-at target turns it toward that target every frame.
#pragma once

#include <vector>

#include "engine/camera_rig/CameraState.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Engine {

class VirtualCamera final : public Component {
public:
    /// Every enabled virtual camera on an active object, in the order they were enabled.
    static const std::vector<VirtualCamera*>& AllEnabled();
    /// The live virtual camera, or null when none is enabled.
    static VirtualCamera* Live();

    /// Places the camera for this frame: the body moves it after the follow target (without
    /// damping when `justLive` or when the follow target changed), then it turns to the look-at
    /// target. Returns where it ended up. The brain calls this on the live camera.
    CameraState UpdateState(float deltaTime, bool justLive);
    /// Where the camera is now, without moving it.
    CameraState GetState() const;

    int priority = 10;        // higher wins the live slot; default 10
    Ref<SceneObject> follow;  // moved after by the body; default none
    Ref<SceneObject> lookAt;  // turned toward every frame; default none (keeps its own rotation)
    float fieldOfView = 60.f; // lens, vertical degrees; default 60

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<SceneObject> _lastFollow;
};

} // namespace Engine
