/*
 * Forwards game-code raycasts to the current runtime's physics world, holding no state itself.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layerMask) {
    return PhysicsWorld::Current().Raycast(ray, maxDistance, layerMask);
}

} // namespace Engine
