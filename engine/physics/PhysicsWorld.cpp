/*
 * Keeps the lists of enabled colliders and bodies, answers raycasts from them and runs the physics
 * step. A step moves bodies, compares the colliders' placements with the contacts remembered from
 * the step before, and queues a notice for each pair that began or ended. Handlers are called only
 * after that, from the queue, because they may change the very lists the detection walks.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeQueries.h"

namespace Engine {

PhysicsWorld& PhysicsWorld::Current() {
    return Runtime::Current().Module<PhysicsWorld>();
}

void PhysicsWorld::AddCollider(Collider& collider) {
    _colliders.push_back(&collider);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    std::erase(_colliders, &collider);
    // Contacts hold raw pointers, so they must go with the collider. Queued notices hold Refs and
    // are checked when dispatched.
    std::erase_if(_contacts, [&collider](const Contact& c) { return c.a == &collider || c.b == &collider; });
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    _bodies.push_back(&body);
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    std::erase(_bodies, &body);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, LayerMask layerMask) const {
    std::optional<RaycastHit> nearest;
    // Shrinks to each hit found, so later colliders must be at least as near. After hits at 8 and
    // then 5, one at 6 is rejected; on an exact tie the later collider wins.
    float reach = maxDistance;
    for (Collider* collider : _colliders) {
        if (!layerMask.Contains(collider->GetSceneObject().GetLayer())) {
            continue;
        }
        if (auto hit = ShapeQueries::Raycast(collider->WorldShape(), ray, reach)) {
            reach = hit->distance;
            nearest = RaycastHit{collider, ray.GetPoint(hit->distance), hit->normal, hit->distance};
        }
    }
    return nearest;
}

void PhysicsWorld::OnPhase(LoopPhase phase) {
    if (phase == LoopPhase::PhysicsStep) {
        // Moving comes first so that overlaps are judged at this step's positions.
        MoveBodies();
        DetectTriggers();
        DispatchNotices();
    }
}

void PhysicsWorld::MoveBodies() {
    for (Rigidbody* body : _bodies) {
        if (!body->isKinematic) {
            Transform& transform = body->GetTransform();
            // At 2 units per second and a 0.02 s step, the body moves 0.04 units.
            transform.SetPosition(transform.GetPosition() + body->velocity * Time::FixedDeltaTime());
        }
    }
}

void PhysicsWorld::PlaceColliders() {
    for (Collider* collider : _colliders) {
        _placed.push_back({collider, collider->WorldShape(), FindBody(*collider)});
    }
}

// Bodies are few (the moving things), so matching them against the ancestors is cheaper than
// searching every ancestor's components.
Rigidbody* PhysicsWorld::FindBody(const Collider& collider) const {
    // Starts at the collider's own object and climbs, so the nearest body wins. A disabled body is
    // not in the list and is passed over for one higher up.
    for (const SceneObject* node = &collider.GetSceneObject(); node; node = node->GetParent()) {
        for (Rigidbody* body : _bodies) {
            if (&body->GetSceneObject() == node) {
                return body;
            }
        }
    }
    return nullptr;
}

bool PhysicsWorld::CanTrigger(const Placed& a, const Placed& b) {
    if (!a.body && !b.body) {
        return false; // two still shapes never report each other
    }
    // Parts of one compound body share a body and stay silent among themselves; a body against a
    // bodiless collider passes, as null differs from it.
    return a.body != b.body && &a.collider->GetSceneObject() != &b.collider->GetSceneObject();
}

void PhysicsWorld::DetectTriggers() {
    for (Contact& contact : _contacts) {
        // Cleared here and set again by Touch, so whatever is still false after the pair loops has
        // ended.
        contact.touching = false;
    }
    // Without a trigger no pair can report; the placements are not worth computing.
    const bool anyTrigger =
        std::any_of(_colliders.begin(), _colliders.end(), [](const Collider* c) { return c->isTrigger; });
    // Emptied even without triggers: the pair loops then find nothing and every remaining contact
    // ends with an exit.
    _placed.clear();
    if (anyTrigger) {
        PlaceColliders();
    }
    // Each pair with a trigger in it once: from its trigger, or from its first trigger when both are.
    for (size_t i = 0; i < _placed.size(); ++i) {
        if (!_placed[i].collider->isTrigger) {
            continue;
        }
        for (size_t j = 0; j < _placed.size(); ++j) {
            // With triggers at 0 and 2, the pair is handled at i = 0 and skipped at i = 2. If 0 is
            // no trigger, i = 2 handles it.
            const bool seenFromOther = j < i && _placed[j].collider->isTrigger;
            if (j != i && !seenFromOther && CanTrigger(_placed[i], _placed[j]) &&
                ShapeQueries::Overlap(_placed[i].shape, _placed[j].shape)) {
                Touch(*_placed[i].collider, *_placed[j].collider);
            }
        }
    }
    for (const Contact& contact : _contacts) {
        if (!contact.touching) {
            _notices.push_back({contact.a, contact.b, false});
        }
    }
    // Erased only after the exits are queued, since those are read from the same entries.
    std::erase_if(_contacts, [](const Contact& c) { return !c.touching; });
}

void PhysicsWorld::Touch(Collider& a, Collider& b) {
    auto found = std::find_if(_contacts.begin(), _contacts.end(), [&a, &b](const Contact& c) {
        // Matches either order, since a change of isTrigger can turn round which collider finds
        // the pair.
        return (c.a == &a && c.b == &b) || (c.a == &b && c.b == &a);
    });
    if (found != _contacts.end()) {
        found->touching = true;
        return;
    }
    _contacts.push_back({&a, &b, true});
    _notices.push_back({&a, &b, true});
}

// Handlers may disable or destroy colliders and objects; every call re-checks liveness.
void PhysicsWorld::DispatchNotices() {
    for (size_t i = 0; i < _notices.size(); ++i) {
        const Notice notice = _notices[i];
        if (notice.a && notice.b) {
            Notify(notice.a->GetSceneObject(), *notice.b, notice.enter);
        }
        // Tested again because the first call's handlers may have destroyed either collider.
        if (notice.a && notice.b) {
            Notify(notice.b->GetSceneObject(), *notice.a, notice.enter);
        }
    }
    _notices.clear();
}

void PhysicsWorld::Notify(SceneObject& object, Collider& other, bool enter) {
    const Ref<SceneObject> target(&object);
    const Ref<Collider> otherRef(&other);
    const auto& components = object.GetAllComponents();
    // The object is checked before its component list is read, as a handler may have destroyed it.
    // Indexing with a fresh size tolerates a list that grows or shrinks during the calls.
    for (size_t i = 0; target && otherRef && i < components.size(); ++i) {
        Component* component = components[i].get();
        auto* handler = dynamic_cast<ITriggerHandler*>(component);
        if (!handler || !component->IsAlive() || !component->IsActiveAndEnabled()) {
            continue;
        }
        if (enter) {
            handler->OnTriggerEnter(other);
        } else {
            handler->OnTriggerExit(other);
        }
    }
}

} // namespace Engine
