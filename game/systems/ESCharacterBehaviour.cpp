/*
 * Moves each entity that has both a player and a view component along the level's waypoints in
 * response to game events. A finished roll reaches TryToWalk, which starts WalkThenArrive; that
 * routine plays AnimateMoving and then calls Arrive, which either advances the waypoint index or
 * ends the round. PlayerMoved carries true when a walk starts and false on arrival at a waypoint
 * before the last, which other systems use to lock input meanwhile. The current level is cached
 * from MWorld, and the running walk is held in the player's MovementDisposable, so a reset or an
 * undone roll can stop it before setting the pose.
 */
#include "game/systems/ESCharacterBehaviour.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/reactive/FrameRoutineRunner.h"

#include "framework/core/ecs/Entity.h"
#include "framework/core/ecs/OnEntitiesWithComponents.h"
#include "framework/core/managers/Managers.h"

#include "game/Events.h"
#include "game/app_managers/MCamera.h"
#include "game/app_managers/MConfig.h"
#include "game/app_managers/MWorld.h"
#include "game/components/CCharacterView.h"

namespace Quillmoor::Systems {

using Bramblekit::Core::ECS::Entity;
using Bramblekit::Core::ManagersCore::Managers;
using Bramblekit::Utilities::Int2;
using Components::CPlayer;

namespace {
glm::vec3 CellPosition(Int2 cell) {
    // Grid y becomes world z: cell (2, 3) gives (2.5, 1, 3.5).
    return cell.ToXZVector() + ESCharacterBehaviour::OFFSET;
}

void Face(Engine::SceneObject& character, glm::vec3 direction) {
    // A zero vector cannot be normalized, so with no direction the character keeps the rotation it
    // has.
    if (glm::length(direction) > 0.f) {
        character.GetTransform().SetRotation(glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0.f, 1.f, 0.f)));
    }
}
} // namespace

void ESCharacterBehaviour::Declare(Bramblekit::Core::ECS::SystemDeclarations& declare) const {
    OnEntitySystem::Declare(declare);
    declare.Add(Bramblekit::Core::ECS::OnEntitiesWithComponents::Of<CPlayer, Components::CCharacterView>());
}

Engine::AsyncTask<> ESCharacterBehaviour::OnSystemEnable() {
    _mWorld = co_await Managers::ResolveAsync<AppManagers::MWorld>();
    // Until the awaited managers are there, the members stay null; the methods below test them
    // before use.
    if (_mWorld) {
        Engine::Ref<ESCharacterBehaviour> self(this);
        _mWorld->CurrentLevel
            .Subscribe([self](const Engine::Ref<DataContainers::LevelData>& level) {
                if (self) {
                    self->_curLevel = level;
                }
            })
            .AddTo(LifetimeDisposables());
    }
    _mConfig = co_await Managers::ResolveAsync<AppManagers::MConfig>();
    _mCamera = co_await Managers::ResolveAsync<AppManagers::MCamera>();
}

void ESCharacterBehaviour::OnEntityRegistered(Entity& entity) {
    Engine::Ref<ESCharacterBehaviour> self(this);
    Engine::Ref<Entity> entityRef(&entity);
    // CubeMoved is raised when a forward roll ends, so the path is searched on the grid as that
    // roll left it.
    AddToEntityDisposable(entity, Events::CubeMoved.Subscribe([self, entityRef] {
        if (self && entityRef) {
            self->TryToWalk(*entityRef.Get());
        }
    }));
    // A round put back from a walk under way goes on with that walk as soon as it starts.
    AddToEntityDisposable(entity, Events::RoundStarted.Subscribe([self, entityRef] {
        CPlayer* player = self && entityRef ? entityRef->EComponent<CPlayer>() : nullptr;
        if (player != nullptr && player->WalkOnAtRoundStart) {
            // Cleared before the walk starts, so a later round start does not set the character
            // off a second time.
            player->WalkOnAtRoundStart = false;
            self->TryToWalk(*entityRef.Get());
        }
    }));
    AddToEntityDisposable(entity, Events::LevelReset.Subscribe([self, entityRef] {
        if (self && entityRef) {
            if (CPlayer* player = entityRef->EComponent<CPlayer>()) {
                self->ResetCharacter(*player);
            }
        }
    }));
    AddToEntityDisposable(entity,
                          Events::RollTakenBack.Subscribe([entityRef](const DataContainers::PlayerMoveAction& turn) {
                              if (CPlayer* player = entityRef ? entityRef->EComponent<CPlayer>() : nullptr) {
                                  PutBack(*player, turn.Before);
                              }
                          }));
}

void ESCharacterBehaviour::TryToWalk(Entity& entity) {
    CPlayer* player = entity.EComponent<CPlayer>();
    DataContainers::LevelData* level = _curLevel.Get();
    // The walk needs a next waypoint: with three waypoints, index 2 would ask for waypoint 3, and
    // the method returns.
    if (player == nullptr || level == nullptr || player->CurrentWaypoint + 1 >= int(level->PlayerWaypoints.size())) {
        return;
    }
    const auto* from = level->PlayerWaypoints[player->CurrentWaypoint].Get();
    const auto* to = level->PlayerWaypoints[player->CurrentWaypoint + 1].Get();
    if (from == nullptr || to == nullptr) {
        return;
    }
    const auto* path = _pathFinder.FindPath(*level, from->GridPosition.Value(), to->GridPosition.Value());
    if (path == nullptr) {
        return;
    }
    // The cells are copied out because the walk lasts many frames and must not lean on the path
    // finder's own node list.
    std::vector<Int2> cells;
    for (const auto* node : *path) {
        cells.push_back(node->Coords);
    }
    // Sent before the routine starts, because a routine's first step runs at once and listeners
    // must be locked by then.
    Events::PlayerMoved.Execute(true);
    auto handle = Engine::StartRoutine(*this, WalkThenArrive(&player->GetSceneObject(), std::move(cells), &entity))
                      .AsDisposable();
    // Held by the character (a reset stops it) and by the entity's bag here.
    AddToEntityDisposable(entity, player->MovementDisposable, std::move(handle));
    if (_mCamera) {
        _mCamera->SetFollowCam(&player->GetSceneObject());
    }
}

void ESCharacterBehaviour::Arrive(Entity& entity) {
    CPlayer* player = entity.EComponent<CPlayer>();
    DataContainers::LevelData* level = _curLevel.Get();
    if (player == nullptr || level == nullptr) {
        return;
    }
    // With three waypoints the limit is 1: arriving with index 0 moves it to 1 and the round goes
    // on, while arriving with index 1 means the last waypoint was reached, and the index stays at
    // 1.
    if (player->CurrentWaypoint < int(level->PlayerWaypoints.size()) - 2) {
        player->CurrentWaypoint += 1;
        Events::PlayerMoved.Execute(false);
        if (_mCamera) {
            _mCamera->SetOverviewCam(level->LevelCenter.Get(),
                                     AppManagers::MWorld::OverviewDistance(level->LevelSize.x));
        }
        return;
    }
    // No PlayerMoved(false) goes out on this branch, so ESRollingCubeBehaviour's walking flag
    // stays set after a win.
    Events::WinConditionReached.Execute();
    if (auto* view = entity.EComponent<Components::CCharacterView>()) {
        view->CurrentState.SetValue(Components::CharacterViewStates::Dance);
    }
}

void ESCharacterBehaviour::ResetCharacter(CPlayer& player) {
    // The walk is stopped first; a routine still running would overwrite the position set below on
    // its next frame.
    player.MovementDisposable.Clear();
    player.WalkOnAtRoundStart = false;
    player.CurrentWaypoint = 0;
    DataContainers::LevelData* level = _curLevel.Get();
    // The walk state is already reset by now; without a first waypoint just the pose is left as it
    // was.
    if (level == nullptr || level->PlayerWaypoints.empty() || !level->PlayerWaypoints.front()) {
        return;
    }
    Engine::SceneObject& character = player.GetSceneObject();
    character.GetTransform().SetPosition(CellPosition(level->PlayerWaypoints.front()->GridPosition.Value()));
    character.GetTransform().SetRotation(glm::quat(1.f, 0.f, 0.f, 0.f)); // facing world +z
}

// The snapshot was taken as the undone roll began, so the waypoint, position and rotation all
// belong to the same moment.
void ESCharacterBehaviour::PutBack(CPlayer& player, const DataContainers::TurnStartState& before) {
    player.MovementDisposable.Clear();
    player.WalkOnAtRoundStart = false;
    player.CurrentWaypoint = before.Waypoint;
    Engine::Transform& pose = player.GetSceneObject().GetTransform();
    pose.SetPosition(before.CharacterPosition);
    pose.SetRotation(before.CharacterRotation);
}

float ESCharacterBehaviour::TimePerTileRun() const {
    // Without a loaded config a tile takes 0.2 seconds, so a path of five cells, which has four
    // steps, takes about 0.8.
    return _mConfig && _mConfig->Core() ? _mConfig->Core()->TimePerTileRun : 0.2f;
}

Engine::FrameRoutine ESCharacterBehaviour::WalkThenArrive(Engine::Ref<Engine::SceneObject> character,
                                                          std::vector<Int2> path, Engine::Ref<Entity> walker) {
    co_yield AnimateMoving(character, std::move(path));
    // Frames have passed since the walk began, so the entity is tested again before the arrival
    // step uses it.
    if (walker) {
        Arrive(*walker.Get());
    }
}

Engine::FrameRoutine ESCharacterBehaviour::AnimateMoving(Engine::Ref<Engine::SceneObject> character,
                                                         std::vector<Int2> path) const {
    float t = 0.f;
    const float perTile = TimePerTileRun();
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const glm::vec3 from = CellPosition(path[i]);
        const glm::vec3 to = CellPosition(path[i + 1]);
        // A path of n cells has n - 1 legs, and t runs from 0 to 1 on each one.
        while (t < 1.f) {
            if (!character) {
                co_return;
            }
            character->GetTransform().SetPosition(from + (to - from) * std::clamp(t, 0.f, 1.f));
            Face(*character.Get(), to - from);
            // Time is added after drawing, so the walk's first frame shows the starting cell.
            t += Engine::Time::DeltaTime() / perTile;
            co_yield Engine::RoutineWait::NextFrame();
        }
        // The overshoot carries into the next leg, which keeps the speed even: t = 1.1 starts it
        // at 0.1. After a long frame, t = 2.3 leaves 1.3, so the next leg is skipped whole and the
        // one after starts at 0.3.
        t -= 1.f;
    }
    if (character && !path.empty()) {
        // The last drawn position had t below 1, so this puts the character exactly on the final
        // cell; it also covers a path of a single cell, which has no legs.
        character->GetTransform().SetPosition(CellPosition(path.back()));
    }
}

} // namespace Quillmoor::Systems
