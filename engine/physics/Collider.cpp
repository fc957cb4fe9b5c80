/*
 * Enters a collider in the physics world when it is enabled and takes it out when disabled.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

void Collider::OnEnable() {
    Runtime::Current().Module<PhysicsWorld>().AddCollider(*this);
}

void Collider::OnDisable() {
    Runtime::Current().Module<PhysicsWorld>().RemoveCollider(*this);
}

} // namespace Engine
