// A perspective camera looking along its object's forward axis (+z), and the conversions between
// the world and the screen (pixels of `Screen`, origin at the bottom-left, y up). The camera
// flagged `isMain` that is enabled on an active object is the main camera: pointer raycasts and
// the camera rig work through it.
#pragma once

#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ray.h"
#include "engine/render/Color.h"

namespace Engine {

class Camera final : public Component {
public:
    /// The first enabled camera (in the order they were enabled) flagged `isMain`; null if none.
    static Camera* Main();
    /// Every enabled camera, in the order they were enabled.
    static const std::vector<Camera*>& AllEnabled();

    /// Screen width over height.
    static float Aspect();
    /// World to camera space: x right, y up, z along the view direction.
    glm::mat4 ViewMatrix() const;
    /// Camera space to clip space (left-handed, depth -1..1 between the clip planes).
    glm::mat4 ProjectionMatrix() const;

    /// The ray from the near plane through `screenPoint` (pixels, origin bottom-left).
    Ray ScreenPointToRay(glm::vec2 screenPoint) const;
    /// Pixels (origin bottom-left) of `world`; z is its depth in world units in front of the
    /// camera (negative behind it, where x and y mean nothing).
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;

    float fieldOfView = 60.f;             // vertical, degrees; default 60
    float nearClipPlane = 0.3f;           // world units; default 0.3
    float farClipPlane = 1000.f;          // world units; default 1000
    Color clearColor{0.19f, 0.3f, 0.47f}; // behind everything when no sky is drawn; default dusk blue
    bool isMain = false;                  // candidate for Camera::Main(); default false

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
