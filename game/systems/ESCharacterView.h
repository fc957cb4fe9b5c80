// Drives the character's look: plays the animator state each view state asks for, and while
// playing measures the character's speed, blends idle and run (the run cycle's rate following
// the speed), plays hit reactions, and turns the armed character's two body halves toward the
// aim target and the way it runs. The walking itself is done elsewhere; this only watches it.
#pragma once

#include <memory>
#include <string_view>

#include "engine/animation/Animator.h"

#include "framework/core/ecs/OnEntitySystem.h"

#include "game/components/CCharacterView.h"
#include "game/components/CharacterAnimations.h"

namespace Quillmoor::Systems {

class ESCharacterView : public Bramblekit::Core::ECS::OnEntitySystem {
public:
    /// The animator's id of the "speed" parameter.
    static inline const int SPEED_ID = Engine::Animator::StringToHash(Components::CharacterAnimations::SPEED_PARAMETER);

    static constexpr float STATE_FADE = 0.1f;    // seconds; cross-fade into a state's animation
    static constexpr float RUN_IDLE_FADE = 0.2f; // seconds; between run and idle, and out of a hit

protected:
    void Declare(Bramblekit::Core::ECS::SystemDeclarations& declare) const override;
    void OnEntityRegistered(Bramblekit::Core::ECS::Entity& entity) override;

private:
    struct Motion;

    void WatchTransitions(Bramblekit::Core::ECS::Entity& entity, const Engine::Ref<Components::CCharacterView>& view);

    static void Activate(Components::CCharacterView& view, Components::CharacterViewStates state);
    static void StartGameplay(Components::CCharacterView& view);
    static void MeasureVelocity(Components::CCharacterView& view, Motion& motion);
    static void FollowRunning(Components::CCharacterView& view, Motion& motion);
    static void PlayHit(Components::CCharacterView& view, const std::shared_ptr<Motion>& motion);
    static void Aim(Components::CCharacterView& view, Motion& motion);
    static void FaceAlong(Engine::SceneObject* half, glm::vec3 direction);
    static const char* RunOrIdle(const Components::CCharacterView& view, bool running);
    static void CrossFade(const Components::CCharacterView& view, std::string_view state, float seconds);
};

} // namespace Quillmoor::Systems
