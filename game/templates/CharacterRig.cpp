/*
 * Turns clip angles and offsets into local placements, each worked out from the rest placement a
 * joint recorded when the rig was built. A joint whose object is unset or gone is skipped.
 */
#include "game/templates/CharacterRig.h"

#include "engine/core/Transform.h"

namespace Quillmoor::Templates {

// The object must already be placed: later changes to its transform do not reach the recorded
// rest.
CharacterRig::Joint CharacterRig::Joint::Of(Engine::SceneObject& object) {
    const Engine::Transform& transform = object.GetTransform();
    return {&object, transform.GetLocalPosition(), transform.GetLocalRotation()};
}

void CharacterRig::Joint::Rest(Engine::AnimationPose& pose) const {
    if (Engine::SceneObject* joint = object.Get()) {
        pose.SetLocalRotation(joint->GetTransform(), restRotation);
        pose.SetLocalPosition(joint->GetTransform(), restPosition);
    }
}

void CharacterRig::Joint::Turn(Engine::AnimationPose& pose, glm::vec3 degrees) const {
    if (Engine::SceneObject* joint = object.Get()) {
        // With the rest rotation on the left, the angles act about the joint's own resting axes.
        pose.SetLocalRotation(joint->GetTransform(), restRotation * Engine::Transform::FromEuler(degrees));
    }
}

void CharacterRig::Joint::Shift(Engine::AnimationPose& pose, glm::vec3 offset) const {
    if (Engine::SceneObject* joint = object.Get()) {
        pose.SetLocalPosition(joint->GetTransform(), restPosition + offset);
    }
}

void CharacterRig::Rest(Engine::AnimationPose& pose) const {
    for (const Joint* joint : {&hips, &leftHip, &rightHip, &torso, &head, &leftShoulder, &rightShoulder}) {
        joint->Rest(pose);
    }
}

} // namespace Quillmoor::Templates
