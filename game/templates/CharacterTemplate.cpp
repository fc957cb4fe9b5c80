/*
 * Assembles the character from primitive shapes under a root object and connects it to its
 * components, animation and physics body. Make returns a template whose builder runs Build on a
 * root: Build creates the two halves, collects their joints in a rig, turns the rig into animator
 * states and then adds the collider. Legs and upper half are siblings under the root, so the upper
 * one can turn to aim without moving the legs. Forward is +z throughout.
 */
#include "game/templates/CharacterTemplate.h"

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include "framework/core/ecs/Entity.h"

#include "game/components/CCharacterView.h"
#include "game/components/CPlayer.h"
#include "game/components/CharacterAnimations.h"
#include "game/configs/GameLayers.h"
#include "game/templates/CharacterClips.h"
#include "game/templates/CharacterRig.h"

namespace Quillmoor::Templates {

namespace {

using Engine::SceneObject;
using MaterialRef = std::shared_ptr<Engine::Material>;

// Each Palette makes its own set of materials as it is constructed, so sharing them means sharing
// the Palette.
struct Palette {
    MaterialRef skin = Paint("CharacterSkin", {0.96f, 0.78f, 0.62f});
    MaterialRef shirt = Paint("CharacterShirt", {0.93f, 0.36f, 0.27f});
    MaterialRef trousers = Paint("CharacterTrousers", {0.2f, 0.3f, 0.52f});
    MaterialRef shoes = Paint("CharacterShoes", {0.16f, 0.14f, 0.13f});
    MaterialRef rifle = Paint("CharacterRifle", {0.28f, 0.3f, 0.32f});

    static MaterialRef Paint(std::string name, Engine::Color color) {
        auto material = std::make_shared<Engine::Material>(Engine::Material::DEFAULT_SHADER, std::move(name));
        material->SetMainColor(color);
        return material;
    }
};

// Joints are left unscaled, so what hangs from them keeps its proportions and clip offsets keep
// their units.
SceneObject* Joint(SceneObject& parent, const char* name, glm::vec3 position) {
    SceneObject* joint = SceneObject::Create(name, &parent);
    joint->GetTransform().SetLocalPosition(position);
    return joint;
}

void Part(SceneObject& parent, const char* name, Engine::MeshShape shape, glm::vec3 position, glm::vec3 size,
          const MaterialRef& material) {
    SceneObject* part = Joint(parent, name, position);
    // The size goes on the part alone, which has no children to stretch.
    part->GetTransform().SetLocalScale(size);
    auto* renderer = part->AddComponent<Engine::MeshRenderer>();
    renderer->mesh.shape = shape;
    renderer->SetMaterial(material);
}

/// A leg hanging from its hip joint, the foot pointing forward.
SceneObject* Leg(SceneObject& hips, const char* hip, float side, const Palette& palette) {
    // The side is -1 for left and 1 for right and only mirrors x.
    SceneObject* joint = Joint(hips, hip, {0.07f * side, -0.02f, 0.f});
    Part(*joint, "Leg", Engine::MeshShape::Capsule, {0.f, -0.19f, 0.f}, {0.11f, 0.38f, 0.11f}, palette.trousers);
    // The foot's centre ends up 0.42 - 0.02 - 0.38 = 0.02 above the half's origin; a change to the
    // hip height or the leg's length has to be matched here to keep the feet on the ground.
    Part(*joint, "Foot", Engine::MeshShape::Cube, {0.f, -0.38f, 0.03f}, {0.1f, 0.05f, 0.16f}, palette.shoes);
    return joint;
}

/// An arm hanging from its shoulder joint, the hand at its end.
SceneObject* Arm(SceneObject& torso, const char* shoulder, float side, const Palette& palette) {
    SceneObject* joint = Joint(torso, shoulder, {0.18f * side, 0.27f, 0.f});
    Part(*joint, "Arm", Engine::MeshShape::Capsule, {0.f, -0.14f, 0.f}, {0.08f, 0.28f, 0.08f}, palette.shirt);
    Part(*joint, "Hand", Engine::MeshShape::Sphere, {0.f, -0.29f, 0.f}, glm::vec3(0.08f), palette.skin);
    return joint;
}

CharacterRig BuildBottom(SceneObject& bottom, const Palette& palette) {
    SceneObject* hips = Joint(bottom, "Hips", {0.f, 0.42f, 0.f});
    Part(*hips, "Pelvis", Engine::MeshShape::RoundedCube, {0.f, 0.f, 0.f}, {0.26f, 0.1f, 0.16f}, palette.trousers);
    // Only the three lower joints are filled in here; BuildUpper completes the rig.
    CharacterRig rig;
    rig.hips = CharacterRig::Joint::Of(*hips);
    rig.leftHip = CharacterRig::Joint::Of(*Leg(*hips, "LeftHip", -1.f, palette));
    rig.rightHip = CharacterRig::Joint::Of(*Leg(*hips, "RightHip", 1.f, palette));
    return rig;
}

// The aiming turns the upper half so that its local -z faces the aim, so the armed chest is
// built turned round under it, and the half starts turned round to face forward at rest.
void BuildUpper(SceneObject& upper, bool withGun, const Palette& palette, CharacterRig& rig) {
    const glm::vec3 turnedRound{0.f, withGun ? 180.f : 0.f, 0.f};
    upper.GetTransform().SetLocalEulerAngles(turnedRound);
    // The counter-turn has a joint of its own instead of going on the torso. The torso's recorded
    // rest then stays unturned, and clip angles mean the same for both variants. Armed, the two
    // turns of 180 degrees add up to a full one, so the chest faces +z at rest.
    SceneObject* spine = Joint(upper, "Spine", {0.f, 0.f, 0.f});
    spine->GetTransform().SetLocalEulerAngles(turnedRound);
    SceneObject* torso = Joint(*spine, "Torso", {0.f, 0.f, 0.f});
    Part(*torso, "Chest", Engine::MeshShape::RoundedCube, {0.f, 0.15f, 0.f}, {0.28f, 0.3f, 0.16f}, palette.shirt);
    SceneObject* head = Joint(*torso, "Head", {0.f, 0.32f, 0.f});
    Part(*head, "Face", Engine::MeshShape::Sphere, {0.f, 0.1f, 0.f}, glm::vec3(0.2f), palette.skin);
    Part(*head, "Nose", Engine::MeshShape::Cube, {0.f, 0.09f, 0.1f}, glm::vec3(0.04f), palette.skin);
    rig.torso = CharacterRig::Joint::Of(*torso);
    rig.head = CharacterRig::Joint::Of(*head);
    // Arm returns the joint already placed, so the rest recorded here is its final one.
    rig.leftShoulder = CharacterRig::Joint::Of(*Arm(*torso, "LeftShoulder", -1.f, palette));
    rig.rightShoulder = CharacterRig::Joint::Of(*Arm(*torso, "RightShoulder", 1.f, palette));
    if (withGun) {
        // Under the torso, the rifle follows both the aim and the clips' lean.
        Part(*torso, CharacterTemplate::RIFLE, Engine::MeshShape::Cube, {0.06f, 0.16f, 0.24f}, {0.05f, 0.07f, 0.45f},
             palette.rifle);
    }
}

Engine::Animator* AddAnimator(SceneObject& root, const CharacterRig& rig) {
    auto* animator = root.AddComponent<Engine::Animator>();
    // The returned vector lives until the loop ends, so its states can be moved out instead of
    // copied.
    for (Engine::AnimatorState& state : CharacterClips::States(rig)) {
        animator->AddState(std::move(state));
    }
    // The run states' rate reads this; it holds them still until the view system sets it.
    animator->SetFloat(Components::CharacterAnimations::SPEED_PARAMETER, 1.f);
    return animator;
}

void AddBody(SceneObject& root) {
    root.SetLayer(Configs::GameLayers::IGNORE_POINTER);
    auto* collider = root.AddComponent<Engine::SphereCollider>();
    // Centre and radius make the sphere span from 0.15 to 0.75 above the feet.
    collider->center = {0.f, CharacterTemplate::BODY_CENTER_HEIGHT, 0.f};
    collider->radius = CharacterTemplate::BODY_RADIUS;
    // A kinematic body is moved through its transform, not by forces or gravity.
    root.AddComponent<Engine::Rigidbody>()->isKinematic = true;
}

void Build(SceneObject& root, bool withGun, const Palette& palette) {
    root.AddComponent<Bramblekit::Core::ECS::Entity>();
    root.AddComponent<Components::CPlayer>();
    auto* view = root.AddComponent<Components::CCharacterView>();
    SceneObject* bottom = SceneObject::Create(CharacterTemplate::BOTTOM_BODY, &root);
    // The upper half's origin, 0.05 above the hips, is the pivot for aiming and for the torso's
    // lean.
    SceneObject* upper = Joint(root, CharacterTemplate::UPPER_BODY, {0.f, 0.47f, 0.f});
    CharacterRig rig = BuildBottom(*bottom, palette);
    BuildUpper(*upper, withGun, palette, rig);
    view->WithGun = withGun;
    // This has to follow both build steps, because the clips copy the rig: a joint filled in later
    // would never be posed.
    view->Anim = AddAnimator(root, rig);
    view->BottomBodyTransform = bottom;
    view->UpperBodyTransform = upper;
    AddBody(root);
}

} // namespace

Engine::Template CharacterTemplate::Make(bool withGun) {
    // The builder holds the palette by shared pointer, so it outlives this call and every instance
    // uses the same materials. Another call to Make creates a new set.
    auto palette = std::make_shared<const Palette>();
    return Engine::Template(NAME, [withGun, palette](SceneObject& root) { Build(root, withGun, *palette); });
}

} // namespace Quillmoor::Templates
