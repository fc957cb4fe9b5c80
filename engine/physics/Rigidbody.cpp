/*
 * Enters a body in the physics world when enabled and removes it when disabled, so only enabled
 * bodies move.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

void Rigidbody::OnEnable() {
    Runtime::Current().Module<PhysicsWorld>().AddBody(*this);
}

void Rigidbody::OnDisable() {
    Runtime::Current().Module<PhysicsWorld>().RemoveBody(*this);
}

} // namespace Engine
