// The base of the physics shapes attached to scene objects. Enabled colliders on active objects
// are what raycasts hit and what triggers detect; a trigger collider reports overlaps instead of
// blocking. Placement comes from the object's transform (position, rotation and scale).
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/physics/ColliderShape.h"

namespace Engine {

class Collider : public Component {
public:
    /// The collider's shape in world space, from its object's current placement.
    virtual ColliderShape WorldShape() const = 0;

    glm::vec3 center{0.f};  // the shape's centre in the object's local space; default the origin
    bool isTrigger = false; // reports overlaps (trigger enter and exit) rather than being solid; default false

protected:
    Collider() = default;
    /// `center` in world space, given the object's world rotation and scale.
    glm::vec3 WorldCenter(const glm::quat& rotation, glm::vec3 scale) const {
        return GetTransform().GetPosition() + rotation * (center * scale);
    }
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
