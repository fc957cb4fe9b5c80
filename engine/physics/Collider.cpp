#include "engine/physics/Collider.h"

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

Rigidbody* Collider::AttachedRigidbody() const {
    return GetSceneObject().GetComponentInParent<Rigidbody>();
}

void Collider::OnEnable() {
    Runtime::Current().Module<PhysicsWorld>().AddCollider(*this);
}

void Collider::OnDisable() {
    Runtime::Current().Module<PhysicsWorld>().RemoveCollider(*this);
}

} // namespace Engine
