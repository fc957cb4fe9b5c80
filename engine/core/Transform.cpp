/*
 * Stores local placement only and derives world placement by walking up the parents on each call.
 * World setters do the reverse and turn the request into local values through the parent's
 * inverse. Nothing is cached, so a moved parent shows in its children at once, and a read costs
 * more the deeper the object sits.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/SceneObject.h"

namespace Engine {

namespace {
// Brings an angle into [0, 360): -90 becomes 270 and 725 becomes 5.
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.f);
    if (wrapped < 0.f) {
        wrapped += 360.f;
    }
    // fmod of a value just below 0 can round to exactly 360.
    return wrapped >= 360.f ? 0.f : wrapped;
}
} // namespace

Transform* Transform::GetParent() const {
    SceneObject* parent = _owner->GetParent();
    return parent ? &parent->GetTransform() : nullptr;
}

glm::vec3 Transform::GetPosition() const {
    Transform* parent = GetParent();
    return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(glm::vec3 position) {
    Transform* parent = GetParent();
    _localPosition = parent ? parent->InverseTransformPoint(position) : position;
}

glm::quat Transform::GetRotation() const {
    Transform* parent = GetParent();
    // Normalizing at each level keeps rounding errors from growing along a deep chain.
    return parent ? glm::normalize(parent->GetRotation() * _localRotation) : _localRotation;
}

void Transform::SetRotation(glm::quat rotation) {
    Transform* parent = GetParent();
    // World rotation is parent * local, so local is inverse(parent) * world, in that order. With
    // the parent at 90 degrees about y and 120 wanted, the local turn is 30.
    _localRotation = glm::normalize(parent ? glm::inverse(parent->GetRotation()) * rotation : rotation);
}

glm::vec3 Transform::GetLossyScale() const {
    Transform* parent = GetParent();
    return parent ? parent->GetLossyScale() * _localScale : _localScale;
}

void Transform::RotateAround(glm::vec3 point, glm::vec3 axis, float degrees) {
    // A zero axis cannot be normalized, so the object stays as it is.
    if (glm::length(axis) == 0.f) {
        return;
    }
    glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // Turns the offset from the point, then adds the point back. An object at (2, 0, 0) turned 90
    // degrees about +y around (1, 0, 0) ends at (1, 0, -1).
    SetPosition(point + turn * (GetPosition() - point));
    SetRotation(glm::normalize(turn * GetRotation()));
}

void Transform::LookAt(glm::vec3 target, glm::vec3 worldUp) {
    glm::vec3 direction = target - GetPosition();
    // A target at the object's own position gives no direction to face, so the rotation is kept.
    if (glm::length(direction) < 1e-6f) {
        return;
    }
    direction = glm::normalize(direction);
    // An up vector nearly parallel to the direction, within about 0.8 degrees, leaves the sideways
    // axis undefined. With the default worldUp this happens when looking straight up or down, and
    // +z then serves as up.
    glm::vec3 up =
        std::abs(glm::dot(direction, glm::normalize(worldUp))) > 0.9999f ? glm::vec3(0.f, 0.f, 1.f) : worldUp;
    // quatLookAtLH points +z along the direction, matching this engine's forward axis.
    SetRotation(glm::quatLookAtLH(direction, up));
}

// Applied to a point, the scale acts first, then the rotation, then the translation.
glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.f), _localPosition);
    m *= glm::mat4_cast(_localRotation);
    return glm::scale(m, _localScale);
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    Transform* parent = GetParent();
    return parent ? parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1.f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    // Needs a non-zero scale on every axis up the chain, since a matrix flattened by a zero scale
    // has no inverse.
    return glm::vec3(glm::inverse(LocalToWorldMatrix()) * glm::vec4(world, 1.f));
}

glm::quat Transform::FromEuler(glm::vec3 degrees) {
    glm::vec3 r = glm::radians(degrees);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1.f, 0.f, 0.f));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0.f, 1.f, 0.f));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0.f, 0.f, 1.f));
    // The rightmost factor turns first, and ToEuler relies on this same order to take the angles
    // apart.
    return glm::normalize(qy * qx * qz);
}

glm::vec3 Transform::ToEuler(glm::quat rotation) {
    // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
    glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // In this order the element equals -sin(x), which gives x on its own.
    float r12 = m[2][1];
    // Rounding can push the value just past 1, where asin would return NaN.
    float sinX = std::clamp(-r12, -1.f, 1.f);
    float x = std::asin(sinX);
    float y = 0.f;
    float z = 0.f;
    // Both elements of each atan2 pair carry the factor cos(x), which cancels out. Within about
    // 0.26 degrees of x = 90 or -90 that factor is too close to 0 to give reliable angles.
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: y and z turn about the same axis; put it all on y.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    // asin and atan2 give signed angles, so an x of -30 is returned as 330.
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

} // namespace Engine
