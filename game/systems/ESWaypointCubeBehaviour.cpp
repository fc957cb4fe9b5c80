/*
 * Each waypoint cube's StarCollected flag decides whether its star shows: a change of the flag
 * reaches ShowStar through a subscription made at registration. A touch switches the collider off
 * and starts the pickup animation, whose end sets the flag. A level reset and a roll taken back
 * clear it again. Spin and pickup share the cube's StarAnimationDisposable, so clearing that bag
 * stops both.
 */
#include "game/systems/ESWaypointCubeBehaviour.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/reactive/FrameRoutineRunner.h"
#include "engine/reactive/Observables.h"

#include "framework/core/ecs/Entity.h"
#include "framework/core/ecs/OnEntitiesWithComponents.h"
#include "framework/utilities/CorCol.h"

#include "game/Events.h"
#include "game/components/CGridElement.h"

namespace Quillmoor::Systems {

using Bramblekit::Core::ECS::Entity;
using Components::CWaypointCube;

namespace {
// The new turn is multiplied on the right, so it goes about the star's own y axis even when the
// star is tilted. Turns add up: 30 degrees and then 15 leave it 45 degrees further round.
void TurnAboutOwnUp(Engine::SceneObject& star, float degrees) {
    Engine::Transform& t = star.GetTransform();
    t.SetLocalRotation(t.GetLocalRotation() * glm::angleAxis(glm::radians(degrees), glm::vec3(0.f, 1.f, 0.f)));
}
} // namespace

void ESWaypointCubeBehaviour::Declare(Bramblekit::Core::ECS::SystemDeclarations& declare) const {
    OnEntitySystem::Declare(declare);
    declare.Add(Bramblekit::Core::ECS::OnEntitiesWithComponents::Of<CWaypointCube, Components::CGridElement>());
}

void ESWaypointCubeBehaviour::OnEntityRegistered(Entity& entity) {
    CWaypointCube* cube = entity.EComponent<CWaypointCube>();
    Engine::Ref<CWaypointCube> cubeRef(cube);
    Engine::Ref<Entity> entityRef(&entity);
    Engine::Ref<ESWaypointCubeBehaviour> self(this);
    AddToEntityDisposable(entity, cube->StarCollected.Subscribe([self, cubeRef, entityRef](const bool& collected) {
        if (self && cubeRef && entityRef) {
            self->ShowStar(*cubeRef.Get(), *entityRef.Get(), collected);
        }
    }));
    // A cube without a trigger gets no pickup, but it still follows its flag, the reset and the
    // roll taken back.
    if (cube->StarTrigger) {
        AddToEntityDisposable(entity, cube->StarTrigger->OnEnter.Subscribe([self, cubeRef](Engine::Collider* const&) {
            // The collider goes off first, so a second touch during the pickup does nothing.
            if (self && cubeRef && cubeRef->StarCollider && cubeRef->StarCollider->IsEnabled()) {
                cubeRef->StarCollider->SetEnabled(false);
                self->AnimatePickup(*cubeRef.Get());
            }
        }));
    }
    AddToEntityDisposable(entity, Events::LevelReset.Subscribe([cubeRef] {
        if (cubeRef) {
            cubeRef->StarCollected.SetValue(false);
        }
    }));
    AddToEntityDisposable(entity, Events::RollTakenBack.Subscribe([self, cubeRef, entityRef](
                                                                      const DataContainers::PlayerMoveAction& turn) {
        // StarsLeft belongs to the state from before the roll, so a star missing from it keeps its
        // flag when that roll is taken back.
        const auto& left = turn.Before.StarsLeft;
        if (self && cubeRef && entityRef && std::find(left.begin(), left.end(), cubeRef) != left.end()) {
            self->PutStarBack(*cubeRef.Get(), *entityRef.Get());
        }
    }));
}

void ESWaypointCubeBehaviour::PutStarBack(CWaypointCube& cube, Entity& entity) {
    // A pickup under way is stopped; a star that is not marked collected yet is shown again here,
    // since setting an unchanged value would tell nobody.
    cube.StarAnimationDisposable.Clear();
    if (cube.StarCollected.Value()) {
        // The subscription answers this change by calling ShowStar; a direct call as well would
        // add a second spin and double the speed.
        cube.StarCollected.SetValue(false);
    } else {
        ShowStar(cube, entity, false);
    }
}

void ESWaypointCubeBehaviour::ShowStar(CWaypointCube& cube, Entity& entity, bool collected) {
    if (cube.StarParent) {
        cube.StarParent->SetActive(!collected);
    }
    if (cube.StarCollider) {
        cube.StarCollider->SetEnabled(!collected);
    }
    if (collected) {
        // This ends the spin and also the pickup routine, whose last callback is what usually
        // leads here.
        cube.StarAnimationDisposable.Clear();
        return;
    }
    Engine::SceneObject* star = cube.StarParent.Get();
    if (star == nullptr) {
        return;
    }
    // A pickup leaves the star at the scale where its curve stopped, so full size has to be
    // restored before it shows again.
    star->GetTransform().SetLocalScale(glm::vec3(1.f));
    // A random starting angle keeps several stars from turning in step.
    TurnAboutOwnUp(*star, Engine::Random::Range(0.f, 360.f));
    Engine::Ref<Engine::SceneObject> starRef(star);
    Engine::Ref<CWaypointCube> cubeRef(&cube);
    auto spin = Engine::Observables::EveryUpdate().Subscribe([starRef, cubeRef](const int64_t&) {
        if (starRef && cubeRef) {
            // The speed is in degrees per second, so the frame rate does not matter: at 90, a
            // frame of 0.02 seconds turns the star 1.8 degrees.
            TurnAboutOwnUp(*starRef.Get(), cubeRef->StarSpinningSpeed * Engine::Time::DeltaTime());
        }
    });
    // Held by the cube's animation bag and the entity's bag here: whichever ends first stops it.
    AddToEntityDisposable(entity, cube.StarAnimationDisposable, std::move(spin));
}

// Expects the collider to be off already. The bag is not cleared here, so the star goes on
// spinning while it is scaled.
void ESWaypointCubeBehaviour::AnimatePickup(CWaypointCube& cube) {
    if (cube.StarPickupPS) {
        cube.StarPickupPS->Play();
    }
    Engine::Ref<CWaypointCube> cubeRef(&cube);
    Engine::AnimationCurve curve = _starCollectionScaleCurve;
    auto routine = Bramblekit::Utilities::CorCol::LerpValue01(
        PICKUP_SECONDS,
        [cubeRef, curve](float t) {
            if (cubeRef && cubeRef->StarParent) {
                // The clamp keeps the curve from being read beyond 1 if the last step overshoots.
                cubeRef->StarParent->GetTransform().SetLocalScale(glm::vec3(curve.Evaluate(std::min(t, 1.f))));
            }
        },
        [cubeRef] {
            if (cubeRef) {
                // The flag is set only at the end, because setting it hides the star and would cut
                // the animation short.
                cubeRef->StarCollected.SetValue(true);
            }
        });
    // Runs on the system, so it ends early if the system's object goes.
    cube.StarAnimationDisposable.Add(Engine::StartRoutine(*this, std::move(routine)).AsDisposable());
}

} // namespace Quillmoor::Systems
