/*
 * Keeps the list of enabled cameras and converts between world and screen. Enabling appends a
 * camera and disabling erases it, so the list holds raw pointers in enabling order, and Main takes
 * the first one flagged. The conversions read the transform and Screen afresh on each call and
 * cache nothing.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Screen.h"
#include "engine/core/StaticState.h"

namespace Engine {

namespace {
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}
const bool RESET_REGISTERED = StaticState::OnReset([] { Enabled().clear(); });
} // namespace

Camera* Camera::Main() {
    for (Camera* camera : Enabled()) {
        if (camera->isMain) {
            return camera;
        }
    }
    return nullptr;
}

const std::vector<Camera*>& Camera::AllEnabled() {
    return Enabled();
}

void Camera::OnEnable() {
    Enabled().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Enabled(), this);
}

float Camera::Aspect() {
    // A height of 0 counts as 1, which avoids dividing by zero.
    return float(Screen::Width()) / float(std::max(Screen::Height(), 1));
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    // The conjugate of a unit quaternion is its inverse; the translation applies first, then the
    // rotation.
    return glm::mat4_cast(glm::conjugate(transform.GetRotation())) *
           glm::translate(glm::mat4(1.f), -transform.GetPosition());
}

glm::mat4 Camera::ProjectionMatrix() const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClipPlane, farClipPlane);
}

Ray Camera::ScreenPointToRay(glm::vec2 screenPoint) const {
    // Maps pixels to -1..1: at width 800, x = 600 gives 0.5.
    const glm::vec2 ndc(2.f * screenPoint.x / float(Screen::Width()) - 1.f,
                        2.f * screenPoint.y / float(Screen::Height()) - 1.f);
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // The point of the near plane under the screen point, in camera space.
    const glm::vec3 onNearPlane = glm::vec3(ndc.x * tanHalf * Aspect(), ndc.y * tanHalf, 1.f) * nearClipPlane;
    const Transform& transform = GetTransform();
    const glm::quat rotation = transform.GetRotation();
    // The offset from the camera serves as both start and direction, so the ray continues the line
    // from the camera's position.
    return Ray(transform.GetPosition() + rotation * onNearPlane, rotation * onNearPlane);
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.f);
    glm::vec4 clip = ProjectionMatrix() * view;
    // On the camera plane itself the projection is undefined; nudge w off zero.
    constexpr float MIN_W = 1e-6f;
    if (std::abs(clip.w) < MIN_W) {
        // copysign keeps the side of the camera plane the point was on.
        clip.w = std::copysign(MIN_W, clip.w);
    }
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // Depth comes from view space, since clip z is not in world units.
    return {(ndc.x + 1.f) * 0.5f * float(Screen::Width()), (ndc.y + 1.f) * 0.5f * float(Screen::Height()), view.z};
}

} // namespace Engine
