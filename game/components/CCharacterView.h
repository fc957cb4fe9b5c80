// The character's view component: tuning of the run and aim behaviour, the animator and the two
// body halves it drives, and the view state. ESCharacterView plays what the state asks for and
// keeps what that state runs in CurrentStateDisposables.
#pragma once

#include <glm/vec3.hpp>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorClipInfo.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reactive/DisposableBag.h"
#include "engine/reactive/ObservableValue.h"
#include "engine/reactive/Signal.h"

#include "framework/core/ecs/EntityComponent.h"

#include "game/components/CharacterViewStates.h"

namespace Quillmoor::Components {

class CCharacterView final : public Bramblekit::Core::ECS::EntityComponent<CCharacterView> {
public:
    bool WithGun = false;                     // armed variant: rifle animations and body aiming; default false
    float RunThreshold = 0.2f;                // units per second from which it counts as running; default 0.2
    float StandardRunAnimationVelocity = 5.f; // units per second the run cycle plays at rate 1; default 5
    float TargetingRotationSpeed = 7.f;       // upper body's turn rate, radians per second (lower: twice); default 7
    float AdditionalRunAimAngle = 35.f;       // degrees of yaw added to the aim while running; default 35
    float AdditionalIdleAimAngle = 55.f;      // degrees of yaw added to the aim while standing; default 55

    Engine::Ref<Engine::Animator> Anim;                   // the character's animator; default none
    Engine::Ref<Engine::SceneObject> BottomBodyTransform; // legs' half, turned toward the way it runs; default none
    Engine::Ref<Engine::SceneObject> UpperBodyTransform;  // torso's half, turned toward the aim; default none
    Engine::Ref<Engine::SceneObject> AimTargetT;          // what the armed character aims at; default none

    Engine::ObservableValue<CharacterViewStates> CurrentState{CharacterViewStates::Showcase};
    /// World units per second, measured every frame in Gameplay.
    glm::vec3 CurrentVelocity{0.f};
    // Aiming directions of the armed variant. The upper half looks along minus its direction
    // and the bottom half along minus its own, so at rest they hold opposite vectors.
    glm::vec3 TargetBottomPartDir{0.f};
    glm::vec3 TargetUpperPartDir{0.f};
    glm::vec3 CurrentBottomPartDir{0.f};
    glm::vec3 CurrentUpperPartDir{0.f};

    /// Asks for a hit reaction while playing.
    Engine::Signal<> PlayHitReaction;
    /// Fired with the clip the animator fades to whenever it starts a transition to a new clip.
    Engine::Signal<Engine::AnimatorClipInfo> AnimatorTransition;
    /// What the current state runs: cleared at every state change and when disabled.
    Engine::DisposableBag CurrentStateDisposables;

protected:
    void OnComponentDisable() override { CurrentStateDisposables.Clear(); }
};

} // namespace Quillmoor::Components
