/*
 * Turns a screen point into a ray from the main camera and appends at most one result, the
 * collider hit that physics returns.
 */
#include "engine/ui/PhysicsRaycaster.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace Engine {

void PhysicsRaycaster::Raycast(glm::vec2 screenPoint, std::vector<RaycastResult>& results) {
    const Camera* camera = Camera::Main();
    if (!camera) {
        return;
    }
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    // The ray's reach is the depth between the clip planes: near 1 and far 101 give 100 units.
    const auto hit = Physics::Raycast(ray, camera->farClipPlane - camera->nearClipPlane, eventMask);
    if (!hit) {
        return;
    }
    RaycastResult result;
    result.object = &hit->collider->GetSceneObject();
    result.distance = hit->distance;
    result.worldPosition = hit->point;
    result.worldNormal = hit->normal;
    result.screenPosition = screenPoint;
    result.sortPriority = PRIORITY;
    results.push_back(result);
}

} // namespace Engine
