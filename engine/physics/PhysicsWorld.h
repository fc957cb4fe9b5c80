// The runtime's physics: the enabled colliders and bodies, raycasts against them, and the
// physics step (LoopPhase::PhysicsStep, every 0.02 s of game time). A step moves dynamic bodies
// by their velocity, then finds the pairs that started or stopped overlapping and calls the
// ITriggerHandler components of both objects. A pair counts when one of its colliders is a
// trigger and at least one of them has a body; disabling a collider ends its pairs silently.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ray.h"
#include "engine/core/Ref.h"
#include "engine/core/RuntimeModule.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

class Collider;
class Rigidbody;
class SceneObject;

class PhysicsWorld final : public RuntimeModule {
public:
    /// The runtime's physics world, created on first use.
    static PhysicsWorld& Current();

    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    /// Enabled colliders on active objects, in the order they were enabled.
    const std::vector<Collider*>& Colliders() const { return _colliders; }

    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layerMask) const;

    PhaseTable::Slot Slot() const override { return PhaseTable::Slot::Physics; }

    void OnPhase(LoopPhase phase) override;

private:
    struct Placed {
        Collider* collider;
        ColliderShape shape;
        Rigidbody* body;
    };
    struct Contact {
        Collider* a;
        Collider* b;
        bool touching;
    };
    struct Notice {
        Ref<Collider> a;
        Ref<Collider> b;
        bool enter;
    };

    void MoveBodies();
    void DetectTriggers();
    void PlaceColliders();
    /// The enabled body on the collider's object or its nearest ancestor with one; null if none.
    Rigidbody* FindBody(const Collider& collider) const;
    /// Whether a pair with a trigger in it reports: it needs a body, and two different ones.
    static bool CanTrigger(const Placed& a, const Placed& b);
    void Touch(Collider& a, Collider& b);
    void DispatchNotices();
    static void Notify(SceneObject& object, Collider& other, bool enter);

    std::vector<Collider*> _colliders;
    std::vector<Rigidbody*> _bodies;
    // Scratch lists kept between steps so a steady step allocates nothing.
    std::vector<Placed> _placed;
    std::vector<Contact> _contacts;
    std::vector<Notice> _notices;
};

} // namespace Engine
