// Placement of a scene object: local position, rotation and scale relative to its parent, and
// the world placement derived from them. World axes: +x right, +y up, +z forward ("up" on the
// grid). Euler angles are in degrees and apply z first, then x, then y.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace Engine {

class SceneObject;
class RectTransform;

class Transform {
public:
    explicit Transform(SceneObject& owner) : _owner(&owner) {}
    virtual ~Transform() = default;
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& GetSceneObject() const { return *_owner; }
    /// The parent object's transform, or null at a scene root.
    Transform* GetParent() const;

    glm::vec3 GetLocalPosition() const { return _localPosition; }
    void SetLocalPosition(glm::vec3 position) { _localPosition = position; }
    glm::quat GetLocalRotation() const { return _localRotation; }
    void SetLocalRotation(glm::quat rotation) { _localRotation = glm::normalize(rotation); }
    glm::vec3 GetLocalScale() const { return _localScale; }
    void SetLocalScale(glm::vec3 scale) { _localScale = scale; }

    glm::vec3 GetPosition() const;
    void SetPosition(glm::vec3 position);
    glm::quat GetRotation() const;
    void SetRotation(glm::quat rotation);
    /// World scale, approximated per axis as the product of the local scales.
    glm::vec3 GetLossyScale() const;

    glm::vec3 GetEulerAngles() const { return ToEuler(GetRotation()); }
    void SetEulerAngles(glm::vec3 degrees) { SetRotation(FromEuler(degrees)); }
    glm::vec3 GetLocalEulerAngles() const { return ToEuler(_localRotation); }
    void SetLocalEulerAngles(glm::vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

    /// Rotates the object about the world-space `point` and `axis` by `degrees`, moving and
    /// turning it.
    void RotateAround(glm::vec3 point, glm::vec3 axis, float degrees);
    /// Turns the object by a world-space rotation.
    void Rotate(glm::quat worldRotation) { SetRotation(glm::normalize(worldRotation * GetRotation())); }
    /// Turns the object so its forward axis points at `target`.
    void LookAt(glm::vec3 target, glm::vec3 worldUp = {0.f, 1.f, 0.f});

    glm::vec3 Forward() const { return GetRotation() * glm::vec3(0.f, 0.f, 1.f); }
    glm::vec3 Up() const { return GetRotation() * glm::vec3(0.f, 1.f, 0.f); }
    glm::vec3 Right() const { return GetRotation() * glm::vec3(1.f, 0.f, 0.f); }

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorldMatrix() const;
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    glm::vec3 TransformDirection(glm::vec3 local) const { return GetRotation() * local; }

    /// Quaternion of Euler angles in degrees, applied z, then x, then y.
    static glm::quat FromEuler(glm::vec3 degrees);
    /// Euler angles in degrees, each in [0, 360), that FromEuler turns back into `rotation`.
    static glm::vec3 ToEuler(glm::quat rotation);

private:
    SceneObject* _owner;
    glm::vec3 _localPosition{0.f};
    glm::quat _localRotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 _localScale{1.f};
};

} // namespace Engine
