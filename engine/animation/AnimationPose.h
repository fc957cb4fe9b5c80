// The local placements a clip wants for the transforms it animates, gathered before they are
// written so the animator can blend two clips during a cross-fade. Only the channels a clip sets
// (position, rotation, scale) are touched.
#pragma once

#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Transform.h"

namespace Engine {

class AnimationPose {
public:
    void SetLocalPosition(Transform& target, glm::vec3 position) { For(target).position = position; }
    void SetLocalRotation(Transform& target, glm::quat rotation) { For(target).rotation = rotation; }
    void SetLocalScale(Transform& target, glm::vec3 scale) { For(target).scale = scale; }

    /// Forgets every channel (keeps the memory for the next frame).
    void Clear() { _channels.clear(); }
    /// Moves this pose toward `other` by `weight` (0 keeps this, 1 gives `other`). A channel only
    /// one of the poses sets is blended with the transform's current value.
    void BlendToward(const AnimationPose& other, float weight);
    /// Writes every channel to its transform.
    void Apply() const;

private:
    struct Channels {
        Transform* target;
        std::optional<glm::vec3> position;
        std::optional<glm::quat> rotation;
        std::optional<glm::vec3> scale;
    };

    Channels& For(Transform& target);
    const Channels* Find(const Transform* target) const;

    // Transforms are referenced only while one animator update samples and applies the pose.
    std::vector<Channels> _channels;
};

} // namespace Engine
