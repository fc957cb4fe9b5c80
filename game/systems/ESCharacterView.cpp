/*
 * Turns the view component's CurrentState into animator cross-fades and, in the Gameplay state,
 * adds work on every frame. Each state change clears CurrentStateDisposables before Activate runs,
 * so whatever one state started ends with it. StartGameplay shares one Motion record among its
 * handlers: the update measures velocity and then picks run or idle, and the late update aims the
 * body halves using both results. WatchTransitions works in every state and publishes the clip a
 * transition leads to; PlayHit listens for that report to time the return from a hit.
 */
#include "game/systems/ESCharacterView.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/Observables.h"

#include "framework/core/ecs/Entity.h"
#include "framework/utilities/VectorMath.h"

#include "game/Events.h"

namespace Quillmoor::Systems {

using Bramblekit::Utilities::VectorMath;
using Names = Components::CharacterAnimations;

namespace {
constexpr int BASE_LAYER = Engine::Animator::BASE_LAYER;
constexpr float RIGHT_ANGLE = glm::half_pi<float>();
// A direction whose horizontal part is shorter than this has no usable heading.
constexpr float HORIZONTAL_EPSILON = 1e-5f;
} // namespace

// What Gameplay tracks from frame to frame.
struct ESCharacterView::Motion {
    glm::vec3 lastPosition{0.f};
    // The last run or idle choice. It starts as false, so entering Gameplay while standing plays
    // no new animation until the character first runs.
    bool running = false;
    // Written by Aim in the late update and read by FollowRunning in the next update, so the run
    // clip's direction follows the legs one frame later.
    bool reverseBottom = false;
};

void ESCharacterView::Declare(Bramblekit::Core::ECS::SystemDeclarations& declare) const {
    OnEntitySystem::Declare(declare);
    declare.Add(Bramblekit::Core::ECS::OnEntitiesWithComponents::Of<Components::CCharacterView>());
}

void ESCharacterView::OnEntityRegistered(Bramblekit::Core::ECS::Entity& entity) {
    const Engine::Ref<Components::CCharacterView> view(entity.EComponent<Components::CCharacterView>());
    WatchTransitions(entity, view);
    // Setting the state it already has does not restart that state's animation.
    AddToEntityDisposable(entity, view->CurrentState.AsObservable().DistinctUntilChanged().Subscribe(
                                      [view](const Components::CharacterViewStates& state) {
                                          if (view) {
                                              view->CurrentStateDisposables.Clear();
                                              Activate(*view, state);
                                          }
                                      }));
    // First() ends this subscription after one round start, so later ones do not force the view
    // back into Gameplay from another state.
    AddToEntityDisposable(entity, Events::RoundStarted.AsObservable().First().Subscribe([view] {
        if (view) {
            view->CurrentState.SetValue(Components::CharacterViewStates::Gameplay);
        }
    }));
    // What the state runs stops with the system's watch over the entity.
    AddToEntityDisposable(entity, Engine::Disposable::Create([view] {
                              if (view) {
                                  view->CurrentStateDisposables.Clear();
                              }
                          }));
}

void ESCharacterView::WatchTransitions(Bramblekit::Core::ECS::Entity& entity,
                                       const Engine::Ref<Components::CCharacterView>& view) {
    AddToEntityDisposable(entity,
                          Engine::Observables::EveryUpdate().Subscribe([view, lastReported = std::string()]() mutable {
                              const Engine::Animator* anim = view ? view->Anim.Get() : nullptr;
                              if (anim == nullptr || !anim->IsInTransition(BASE_LAYER)) {
                                  return;
                              }
                              const auto clips = anim->GetNextAnimatorClipInfo(BASE_LAYER);
                              // A transition lasts several frames, so the name is remembered to
                              // report it once. Going to clip A, then B, then A again gives three
                              // reports.
                              if (!clips.empty() && clips.front().clipName != lastReported) {
                                  lastReported = clips.front().clipName;
                                  view->AnimatorTransition.Execute(clips.front());
                              }
                          }));
}

void ESCharacterView::Activate(Components::CCharacterView& view, Components::CharacterViewStates state) {
    switch (state) {
    case Components::CharacterViewStates::Showcase:
        CrossFade(view, view.WithGun ? Names::RIFLE_IDLE : Names::BREATHING_IDLE, STATE_FADE);
        return;
    case Components::CharacterViewStates::Gameplay:
        StartGameplay(view);
        return;
    case Components::CharacterViewStates::Dead:
        CrossFade(view, Names::SWEEP_FALL, STATE_FADE);
        return;
    case Components::CharacterViewStates::Disappointed:
        CrossFade(view, Names::REJECTED, STATE_FADE);
        return;
    case Components::CharacterViewStates::Dance:
        CrossFade(view, Names::DANCES[size_t(Engine::Random::Range(0, int(Names::DANCES.size())))], STATE_FADE);
        return;
    }
    // Each case above returns, so this is reached just when the value matches none of them.
    throw std::out_of_range("CharacterViewStates has no value " + std::to_string(int(state)));
}

void ESCharacterView::StartGameplay(Components::CCharacterView& view) {
    // Shared ownership, because the handlers and the hit timer go on using the record after this
    // method has returned.
    auto motion = std::make_shared<Motion>();
    // Starting from the present position keeps the first measured velocity from being a jump from
    // the origin.
    motion->lastPosition = view.GetTransform().GetPosition();
    Engine::DisposableBag& bag = view.CurrentStateDisposables;
    // The order inside the handler matters: the run or idle choice uses the velocity measured just
    // before it.
    Engine::Observables::EveryUpdate()
        .Subscribe([&view, motion] {
            MeasureVelocity(view, *motion);
            FollowRunning(view, *motion);
        })
        .AddTo(bag);
    view.PlayHitReaction.Subscribe([&view, motion] { PlayHit(view, motion); }).AddTo(bag);
    if (view.WithGun) {
        // Aim passes both directions to FaceAlong negated. The bottom half, stored as -forward, is
        // therefore turned along forward, and the upper half, stored as forward, is turned along
        // -forward. Both conventions must hold wherever these fields are set.
        const glm::vec3 forward = view.GetTransform().Forward();
        view.TargetUpperPartDir = view.CurrentUpperPartDir = forward;
        view.TargetBottomPartDir = view.CurrentBottomPartDir = -forward;
        // The late update comes after the update, so Aim sees this frame's velocity and running
        // flag.
        Engine::Observables::EveryLateUpdate().Subscribe([&view, motion] { Aim(view, *motion); }).AddTo(bag);
    }
}

// A dynamic body knows its velocity; a kinematic one (or none) is moved by code, so the motion
// is measured from the position.
void ESCharacterView::MeasureVelocity(Components::CCharacterView& view, Motion& motion) {
    const glm::vec3 position = view.GetTransform().GetPosition();
    const auto* body = view.GetComponent<Engine::Rigidbody>();
    if (body != nullptr && body->IsActiveAndEnabled() && !body->isKinematic) {
        // Vertical speed is dropped, so a falling body does not count as running.
        view.CurrentVelocity = {body->velocity.x, 0.f, body->velocity.z};
    } else if (const float deltaTime = Engine::Time::DeltaTime(); deltaTime > 0.f) {
        view.CurrentVelocity = (position - motion.lastPosition) / deltaTime;
    }
    // Stored in every branch, so a body that turns kinematic is measured from the last frame and
    // not from an old place.
    motion.lastPosition = position;
}

void ESCharacterView::FollowRunning(Components::CCharacterView& view, Motion& motion) {
    const float speed = glm::length(view.CurrentVelocity);
    const bool running = speed >= view.RunThreshold;
    if (Engine::Animator* anim = view.Anim.Get()) {
        // At speed 6 with a standard run velocity of 4 the clip plays at 1.5, or at -1.5 while the
        // legs run backward; idle plays at 1.
        const float rate = speed / view.StandardRunAnimationVelocity;
        anim->SetFloat(SPEED_ID, running ? (motion.reverseBottom ? -rate : rate) : 1.f);
    }
    // Fading just on a change keeps the cross-fade from starting over on every frame.
    if (running != motion.running) {
        motion.running = running;
        CrossFade(view, RunOrIdle(view, running), RUN_IDLE_FADE);
    }
}

// The way back is timed from the hit clip's length, learned from the transition into it.
void ESCharacterView::PlayHit(Components::CCharacterView& view, const std::shared_ptr<Motion>& motion) {
    Engine::DisposableBag& bag = view.CurrentStateDisposables;
    // Subscribed before the cross-fade below, so the transition it causes cannot be missed.
    view.AnimatorTransition.AsObservable()
        .First()
        .Subscribe([&view, &bag, motion](const Engine::AnimatorClipInfo& clip) {
            // A clip of 1.2 seconds starts the way back after 1.0, so the fade ends with the clip;
            // one shorter than the fade starts it at once. Whether to run or idle is read when the
            // timer fires, since that may have changed during the hit.
            Engine::Observables::Timer(std::max(0.f, clip.length - RUN_IDLE_FADE))
                .Subscribe([&view, motion] { CrossFade(view, RunOrIdle(view, motion->running), RUN_IDLE_FADE); })
                .AddTo(bag);
        })
        .AddTo(bag);
    const char* hit = !view.WithGun     ? Names::HIT_ON_SIDE_OF_BODY
                      : motion->running ? Names::HIT_REACTION_RUN
                                        : Names::HIT_REACTION_IDLE;
    CrossFade(view, hit, STATE_FADE);
}

void ESCharacterView::Aim(Components::CCharacterView& view, Motion& motion) {
    // Cleared on each frame, so losing the target or stopping also ends the backward run.
    motion.reverseBottom = false;
    const Engine::SceneObject* upper = view.UpperBodyTransform.Get();
    if (const Engine::SceneObject* target = view.AimTargetT.Get(); target != nullptr && upper != nullptr) {
        const float extraYaw = motion.running ? view.AdditionalRunAimAngle : view.AdditionalIdleAimAngle;
        // The extra yaw turns the line to the target about the vertical axis, with separate angles
        // for running and standing.
        view.TargetUpperPartDir = Engine::Transform::FromEuler({0.f, extraYaw, 0.f}) *
                                  (target->GetTransform().GetPosition() - upper->GetTransform().GetPosition());
        if (motion.running) {
            view.TargetBottomPartDir = -view.CurrentVelocity;
            // Running toward +z while aiming at +z compares (0, 0, 1) with (0, 0, -1): 180
            // degrees, so the run is forward. Aiming at -z gives 0 degrees, so the legs are turned
            // to the aim and the clip plays in reverse. Exactly 90 degrees counts as backward.
            motion.reverseBottom =
                VectorMath::AngleBetween(view.TargetUpperPartDir, view.TargetBottomPartDir) <= RIGHT_ANGLE;
        } else {
            view.TargetBottomPartDir = -view.TargetUpperPartDir;
        }
    } else if (motion.running) {
        view.TargetUpperPartDir = view.CurrentVelocity;
        view.TargetBottomPartDir = -view.CurrentVelocity;
    }
    const float maxTurn = Engine::Time::DeltaTime() * view.TargetingRotationSpeed;
    view.CurrentUpperPartDir =
        VectorMath::RotateTowards(view.CurrentUpperPartDir, view.TargetUpperPartDir, maxTurn, 1.f);
    // The flip is applied to a local copy, so TargetBottomPartDir itself stays opposite to the
    // velocity.
    const glm::vec3 bottomTarget = motion.reverseBottom ? -view.TargetBottomPartDir : view.TargetBottomPartDir;
    // The legs may turn twice as far per frame as the upper body.
    view.CurrentBottomPartDir = VectorMath::RotateTowards(view.CurrentBottomPartDir, bottomTarget, maxTurn * 2.f, 2.f);
    FaceAlong(view.BottomBodyTransform.Get(), -view.CurrentBottomPartDir);
    FaceAlong(view.UpperBodyTransform.Get(), -view.CurrentUpperPartDir);
}

// Only the heading changes; the half keeps its world pitch and roll.
void ESCharacterView::FaceAlong(Engine::SceneObject* half, glm::vec3 direction) {
    // A nearly vertical direction would give an arbitrary heading, so the half keeps the one it
    // has.
    if (half == nullptr || glm::length(glm::vec2(direction.x, direction.z)) < HORIZONTAL_EPSILON) {
        return;
    }
    Engine::Transform& transform = half->GetTransform();
    glm::vec3 euler = transform.GetEulerAngles();
    euler.y = Engine::Transform::ToEuler(VectorMath::LookRotation(direction)).y;
    transform.SetEulerAngles(euler);
}

const char* ESCharacterView::RunOrIdle(const Components::CCharacterView& view, bool running) {
    if (view.WithGun) {
        return running ? Names::RIFLE_RUN : Names::RIFLE_IDLE;
    }
    return running ? Names::RUNNING : Names::BREATHING_IDLE;
}

void ESCharacterView::CrossFade(const Components::CCharacterView& view, std::string_view state, float seconds) {
    if (Engine::Animator* anim = view.Anim.Get()) {
        anim->CrossFadeInFixedTime(state, seconds);
    }
}

} // namespace Quillmoor::Systems
