// The joints of the low-poly character that its procedural clips pose, each with its rest
// placement. Clips start from the rest pose of every joint, so nothing one clip set lingers
// into the next.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/animation/AnimationPose.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Quillmoor::Templates {

struct CharacterRig {
    struct Joint {
        /// Records the joint's current local placement as its rest.
        static Joint Of(Engine::SceneObject& object);

        /// Rest rotation and position.
        void Rest(Engine::AnimationPose& pose) const;
        /// The rest rotation turned by Euler angles in degrees.
        void Turn(Engine::AnimationPose& pose, glm::vec3 degrees) const;
        /// The rest position moved by `offset` (local units).
        void Shift(Engine::AnimationPose& pose, glm::vec3 offset) const;

        Engine::Ref<Engine::SceneObject> object;    // default none (poses nothing)
        glm::vec3 restPosition{0.f};                // default the parent's origin
        glm::quat restRotation{1.f, 0.f, 0.f, 0.f}; // default none
    };

    /// Every joint at rest.
    void Rest(Engine::AnimationPose& pose) const;

    Joint hips;          // pelvis; the legs hang from it
    Joint leftHip;       // top of the left leg
    Joint rightHip;      // top of the right leg
    Joint torso;         // base of the chest; head and arms hang from it
    Joint head;          // neck
    Joint leftShoulder;  // top of the left arm
    Joint rightShoulder; // top of the right arm
};

} // namespace Quillmoor::Templates
