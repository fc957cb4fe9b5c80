/*
 * Turns taps, flicks and direct commands into cube rolls on the level grid, and keeps the turn
 * lists that undo, redo and reset work from. Input selects a cube through HandleTap and rolls it
 * through PlayerRoll; TryRollElement checks the rules, then RollCube updates the grid, records the
 * turn and starts the animation. Two flags gate new rolls: _cubeMoving is set by a roll and
 * cleared by CubeMoved, and _playerMoving follows PlayerMoved. Undo and reset first end all
 * running rolls, then play turns backward and clear both flags.
 */
#include "game/systems/ESRollingCubeBehaviour.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <memory_resource>
#include <vector>

#include "engine/reactive/FrameRoutineRunner.h"
#include "engine/reactive/Observables.h"

#include "framework/core/ecs/Entity.h"
#include "framework/core/ecs/OnEntitiesWithComponents.h"
#include "framework/core/managers/Managers.h"
#include "framework/utilities/CorCol.h"

#include "game/Events.h"
#include "game/app_managers/MCamera.h"
#include "game/app_managers/MConfig.h"
#include "game/app_managers/MWorld.h"
#include "game/components/CClickable.h"
#include "game/components/CDraggable.h"
#include "game/components/CPlayer.h"
#include "game/components/CWaypointCube.h"
#include "game/configs/Curves.h"
#include "game/systems/HiddenPathMarks.h"
#include "game/systems/RollingCubeMotion.h"

namespace Quillmoor::Systems {

using Bramblekit::Core::ECS::Entity;
using Bramblekit::Core::ManagersCore::Managers;
using Bramblekit::Utilities::Int2;
using Components::CGridElement;
using Components::CRollingCube;

Int2 ESRollingCubeBehaviour::FlickDirection(glm::vec2 delta) {
    // A zero delta stays zero instead of being normalized. Its dot product with every candidate is
    // then 0, and the last candidate, down, wins.
    const glm::vec2 direction = glm::length(delta) > 0.f ? glm::normalize(delta) : glm::vec2(0.f);
    const std::pair<glm::vec2, Int2> candidates[] = {
        {{-1.f, 0.f}, Int2::left}, {{1.f, 0.f}, Int2::right}, {{0.f, 1.f}, Int2::up}, {{0.f, -1.f}, Int2::down}};
    float best = -2.f;
    Int2 winner = Int2::left;
    for (const auto& [screen, grid] : candidates) {
        const float dot = glm::dot(direction, screen);
        // A delta of (30, 10) becomes about (0.95, 0.32), and right wins with 0.95. On a tie the
        // later candidate wins, so an exact up-right diagonal gives up.
        if (dot >= best) {
            best = dot;
            winner = grid;
        }
    }
    return winner;
}

void ESRollingCubeBehaviour::Declare(Bramblekit::Core::ECS::SystemDeclarations& declare) const {
    OnEntitySystem::Declare(declare);
    declare.Add(Bramblekit::Core::ECS::OnEntitiesWithComponents::Of<CGridElement, CRollingCube, Components::CClickable,
                                                                    Components::CDraggable>());
}

// Read afresh on each call, so no method keeps a level that has been replaced. The result is null
// until the world manager is resolved or while it has no level.
DataContainers::LevelData* ESRollingCubeBehaviour::Level() const {
    return _mWorld ? _mWorld->CurrentLevel.Value().Get() : nullptr;
}

Engine::AsyncTask<> ESRollingCubeBehaviour::OnSystemEnable() {
    _mCamera = co_await Managers::ResolveAsync<AppManagers::MCamera>();
    _mWorld = co_await Managers::ResolveAsync<AppManagers::MWorld>();
    _mConfig = co_await Managers::ResolveAsync<AppManagers::MConfig>();
    Engine::Ref<ESRollingCubeBehaviour> self(this);
    // Raised at the end of a forward roll, this opens the way for the next one. Back-rolls do not
    // raise it and unlock through UnlockAfterRollBack.
    Events::CubeMoved
        .Subscribe([self] {
            if (self) {
                self->_cubeMoving = false;
            }
        })
        .AddTo(LifetimeDisposables());
    // Deselecting when a walk starts also drops the selected cube's flick and tap bindings, so no
    // input waits on it during the walk.
    Events::PlayerMoved
        .Subscribe([self](const bool& walking) {
            if (!self) {
                return;
            }
            self->_playerMoving = walking;
            if (walking) {
                self->DeselectAll();
            }
        })
        .AddTo(LifetimeDisposables());
    Events::LevelReset
        .Subscribe([self] {
            if (self) {
                self->ResetLevel();
            }
        })
        .AddTo(LifetimeDisposables());
    Events::UndoRequested
        .Subscribe([self] {
            if (self) {
                self->UndoRoll();
            }
        })
        .AddTo(LifetimeDisposables());
    Events::RedoRequested
        .Subscribe([self] {
            if (self) {
                self->RedoRoll();
            }
        })
        .AddTo(LifetimeDisposables());
    if (_mWorld) {
        // A roll or walk left over from the previous level may never report its end, so a loaded
        // level starts with both flags cleared.
        _mWorld->LevelLoaded
            .Subscribe([self](const bool& loaded) {
                if (self && loaded) {
                    self->_cubeMoving = false;
                    self->_playerMoving = false;
                }
            })
            .AddTo(LifetimeDisposables());
    }
}

void ESRollingCubeBehaviour::OnEntityRegistered(Entity& entity) {
    Engine::Ref<ESRollingCubeBehaviour> self(this);
    Engine::Ref<Entity> entityRef(&entity);
    // The declared component set includes each of these, so they are used below without a null
    // test.
    Engine::Ref<CRollingCube> cube(entity.EComponent<CRollingCube>());
    Engine::Ref<CGridElement> element(entity.EComponent<CGridElement>());
    Engine::Ref<Components::CDraggable> draggable(entity.EComponent<Components::CDraggable>());

    AddToEntityDisposable(entity,
                          entity.EComponent<Components::CClickable>()->OnClicked.Subscribe(
                              [self, entityRef, draggable](const Engine::PointerEventData&) {
                                  // A click that arrives while the cube is being dragged belongs
                                  // to a flick and must not count as a tap.
                                  if (self && entityRef && !(draggable && draggable->IsDragging)) {
                                      self->HandleTap(self->PointedCube(*entityRef.Get()).EComponent<CRollingCube>());
                                      Events::CubeClicked.Execute();
                                  }
                              }));
    AddToEntityDisposable(entity,
                          draggable->OnDragStarted.Subscribe([self, entityRef](const Engine::PointerEventData& e) {
                              if (self && entityRef) {
                                  self->HandleFlick(e, self->PointedCube(*entityRef.Get()));
                              }
                          }));
    // The character can step on the cube just when the side now on top has an active marker. The
    // flag has to follow each roll, because path searches read the grid after it.
    AddToEntityDisposable(entity, cube->UpFacingSide.Subscribe([cube, element](const Components::CubeSides& side) {
        if (cube && element) {
            Engine::SceneObject* marker = cube->SideMarker(side);
            element->PlayerPassable = marker != nullptr && marker->IsActiveSelf();
            HiddenPathMarks::Show(*cube.Get());
        }
    }));
    // Each real change of Selected passes through SetSelection once, whoever made it, so code that
    // selects or deselects just sets the value.
    AddToEntityDisposable(entity, cube->Selected.AsObservable().DistinctUntilChanged().Subscribe(
                                      [self, entityRef, cube](const bool& selected) {
                                          if (self && entityRef && cube) {
                                              self->SetSelection(*entityRef.Get(), *cube.Get(), selected);
                                          }
                                      }));
}

void ESRollingCubeBehaviour::HandleTap(const CRollingCube* tapped) {
    const auto& all = CRollingCube::GetAllComponents();
    // Setting Selected can change the list's order (a selection reacts at once): walk a copy,
    // kept on the stack for the cube counts levels have.
    std::array<std::byte, TAP_COPY_BYTES> room;
    // The arena is declared before the vector and so outlives it. If the cubes need more than the
    // stack room, it takes further memory from the default resource.
    std::pmr::monotonic_buffer_resource arena(room.data(), room.size());
    std::pmr::vector<Engine::Ref<CRollingCube>> cubes(&arena);
    // This resource gives nothing back until it is destroyed, so growing step by step would use up
    // the stack room with abandoned blocks.
    cubes.reserve(size_t(all.Count()));
    for (int i = 0; i < all.Count(); ++i) {
        cubes.emplace_back(all[i]);
    }
    for (const auto& cube : cubes) {
        // A reaction to an earlier cube in this loop may have removed a later one.
        if (cube) {
            // Selects the tapped cube and deselects all the others, so at most one stays selected.
            // With null every cube is deselected, and tapping the selected cube leaves it
            // selected.
            cube->Selected.SetValue(cube.Get() == tapped);
        }
    }
}

void ESRollingCubeBehaviour::SetSelection(Entity& entity, CRollingCube& cube, bool selected) {
    // Drops the input bindings and the fade of the former selection first; otherwise selecting
    // again would bind the input twice.
    cube.SelectedLogicDisposable.Clear();
    if (selected) {
        BindSelectionInput(entity, cube);
    }
    ShowSelectionLook(cube, selected);
    if (selected) {
        FadeSelectionIn(entity, cube);
    }
}

void ESRollingCubeBehaviour::HoldWhileSelected(Entity& entity, CRollingCube& cube, Engine::Disposable handle) {
    // Ends with the selection or when the entity leaves the system, whichever comes first.
    AddToEntityDisposable(entity, cube.SelectedLogicDisposable, std::move(handle));
}

void ESRollingCubeBehaviour::BindSelectionInput(Entity& entity, CRollingCube& cube) {
    // Without the camera manager there is no catcher to listen to, but the cube can still be
    // selected and shown as such.
    if (!_mCamera) {
        return;
    }
    // While selected, a flick anywhere on the catcher rolls this cube and a tap there deselects it.
    Engine::Ref<ESRollingCubeBehaviour> self(this);
    Engine::Ref<Entity> entityRef(&entity);
    Engine::Ref<CRollingCube> cubeRef(&cube);
    // The flick goes straight to this cube wherever it lands; PointedCube is not asked, since the
    // pointer is not on a cube.
    HoldWhileSelected(entity, cube,
                      _mCamera->OnCaughtFlick.Subscribe([self, entityRef](const Engine::PointerEventData& e) {
                          if (self && entityRef) {
                              self->HandleFlick(e, *entityRef.Get());
                          }
                      }));
    HoldWhileSelected(entity, cube, _mCamera->OnCaughtTap.Subscribe([cubeRef](const Engine::PointerEventData&) {
        if (cubeRef) {
            // This leads back to SetSelection, which clears the bag that holds this very
            // subscription.
            cubeRef->Selected.SetValue(false);
        }
    }));
}

void ESRollingCubeBehaviour::ShowSelectionLook(CRollingCube& cube, bool selected) const {
    // A selected cube draws its frame and faces a second time with the masking pass.
    // Rewritten in place, so the lists keep their room from one selection to the next.
    auto setPasses = [&](Engine::MeshRenderer& renderer, const std::shared_ptr<Engine::Material>& base) {
        // Starting from an empty list makes the result independent of the former state: one
        // material when deselected, two when selected.
        renderer.materials.clear();
        renderer.materials.push_back(base);
        if (selected) {
            renderer.materials.push_back(_materials.masking);
        }
    };
    if (cube.FrameRenderer) {
        setPasses(*cube.FrameRenderer, _materials.frame);
    }
    for (const auto& side : cube.SideRenderers) {
        if (side) {
            setPasses(*side, _materials.side);
        }
    }
    if (cube.SelectionCubeParent) {
        cube.SelectionCubeParent->SetActive(selected);
    }
}

void ESRollingCubeBehaviour::FadeSelectionIn(Entity& entity, CRollingCube& cube) {
    // The selection cube grows a little while its material fades from clear to the selection colour.
    const Engine::Color color =
        _mConfig && _mConfig->Core() ? _mConfig->Core()->SelectionColor : Engine::Color::White();
    const Engine::AnimationCurve* ease = Configs::Curves::EaseInOut();
    Engine::Ref<CRollingCube> cubeRef(&cube);
    // The routine holds a weak view of the cube through cubeRef and its own copy of the material
    // pointer, so it needs nothing from this call's stack.
    auto routine = Bramblekit::Utilities::CorCol::LerpValue01(
        SELECTION_SECONDS, [cubeRef, ease, color, selectionMaterial = _materials.selection](float t) {
            // Without a curve the fade is linear, and the clamp keeps a curve that overshoots from
            // pushing the scale or colour past the end.
            const float e = std::clamp(ease ? ease->Evaluate(t) : t, 0.f, 1.f);
            if (cubeRef && cubeRef->SelectionCube) {
                cubeRef->SelectionCube->GetTransform().SetLocalScale(glm::vec3(1.f + SELECTION_GROWTH * e));
            }
            Engine::Color clear = color;
            // The start colour differs from the end colour in alpha alone, so the fade changes the
            // opacity and not the hue.
            clear.a = 0.f;
            selectionMaterial->SetMainColor(Engine::Color::Lerp(clear, color, e));
        });
    HoldWhileSelected(entity, cube, Engine::StartRoutine(*this, std::move(routine)).AsDisposable());
}

void ESRollingCubeBehaviour::HandleFlick(const Engine::PointerEventData& pointer, Entity& entity) {
    CGridElement* element = entity.EComponent<CGridElement>();
    CRollingCube* cube = entity.EComponent<CRollingCube>();
    // The cube is selected before the roll is tried, so a flick that cannot roll it still selects
    // it.
    HandleTap(cube);
    if (element != nullptr && cube != nullptr) {
        PlayerRoll(*element, *cube, FlickDirection(pointer.delta));
    }
}

// Cubes can share a cell, since a roll may enter one whose occupant is passable. A pointer hit on
// any of them is passed to the cube the level lists for that cell, if it is a rolling cube.
Entity& ESRollingCubeBehaviour::PointedCube(Entity& hit) const {
    DataContainers::LevelData* level = Level();
    const CGridElement* element = hit.EComponent<CGridElement>();
    CGridElement* shown = level && element ? level->GetElement(element->GridPosition.Value()) : nullptr;
    Entity* top = shown && shown != element ? shown->Entity() : nullptr;
    // The listed element must still stand on the same cell as the hit one; otherwise the hit
    // entity itself is used.
    if (top && top->EComponent<CRollingCube>() && shown->GridPosition.Value() == element->GridPosition.Value()) {
        return *top;
    }
    return hit;
}

bool ESRollingCubeBehaviour::IsCovered(const CGridElement& element) const {
    DataContainers::LevelData* level = Level();
    const Int2 cell = element.GridPosition.Value();
    // The element the level lists for the cell is the one on top, so it is free to roll.
    if (level == nullptr || level->GetElement(cell) == &element) {
        return false;
    }
    const auto& all = CRollingCube::GetAllComponents();
    for (int i = 0; i < all.Count(); ++i) {
        const Entity* entity = all[i] ? all[i]->Entity() : nullptr;
        const CGridElement* otherElement = entity ? entity->EComponent<CGridElement>() : nullptr;
        // An unlisted element counts as covered only if another rolling cube shares its cell; some
        // other kind of element there does not block it.
        if (otherElement && otherElement != &element && otherElement->GridPosition.Value() == cell) {
            return true;
        }
    }
    return false;
}

void ESRollingCubeBehaviour::PlayerRoll(CGridElement& element, CRollingCube& cube, Int2 dir) {
    if (TryRollElement(element, cube, dir)) {
        // A fresh roll starts a new line of play, so turns undone before it can no longer be
        // redone. RedoRoll calls TryRollElement directly, which keeps the remaining undone turns.
        Level()->UndoneTurns.clear();
    }
}

bool ESRollingCubeBehaviour::TryRollElement(CGridElement& element, CRollingCube& cube, Int2 dir) {
    DataContainers::LevelData* level = Level();
    // No roll starts during another roll, a back-roll or a walk, nor from beneath another cube.
    if (_cubeMoving || _playerMoving || level == nullptr || IsCovered(element)) {
        return false;
    }
    const Int2 target = element.GridPosition.Value() + dir;
    if (!target.CheckIfInBounds(level->LevelSize)) {
        return false;
    }
    const CGridElement* occupant = level->GetElement(target);
    // An empty cell can be entered, and so can one whose occupant is passable for objects.
    if (occupant != nullptr && !occupant->ObjectPassable) {
        return false;
    }
    RollCube(element, cube, dir);
    return true;
}

void ESRollingCubeBehaviour::RollCube(CGridElement& element, CRollingCube& cube, Int2 dir) {
    DataContainers::LevelData* level = Level();
    _cubeMoving = true;
    // Ends what is left of this cube's former roll, so the new one starts from a finished pose.
    cube.RollDisposable.Clear();
    HiddenPathMarks::Hide(cube);
    const Int2 start = element.GridPosition.Value();
    const Int2 target = start + dir;
    // Recorded before the grid position changes, with the state of the character and stars added,
    // so an undo can bring back the moment before the roll.
    level->PlayerTurns.emplace_back(start, target, &element, &cube);
    level->PlayerTurns.back().Before = CaptureTurnStart(*level);
    // The move counter is always set from the length of the turn list, here and in undo, so the
    // two cannot drift apart.
    level->Moves.SetValue(int32_t(level->PlayerTurns.size()));
    // The cube belongs to the target cell from here on, although its animation is just about to
    // start.
    element.GridPosition.SetValue(target);

    // Rolling from (2, 3) by (1, 0) reaches (3, 3), and the cell beyond is (4, 3).
    const Int2 beyond = target + dir;
    const CGridElement* next = beyond.CheckIfInBounds(level->LevelSize) ? level->GetElement(beyond) : nullptr;
    // The cube shakes at the end when nothing solid stands beyond the target: the cell is empty,
    // passable or outside the level. An impassable neighbour gives the plain roll.
    const bool wobble = next == nullptr || next->ObjectPassable;
    Engine::Ref<CRollingCube> cubeRef(&cube);
    auto onReached = [cubeRef] {
        if (cubeRef && cubeRef->ImpulseSource) {
            cubeRef->ImpulseSource->GenerateImpulse();
        }
        // Sent at the end of the roll: it unlocks the cubes and lets the character look for a
        // path.
        Events::CubeMoved.Execute();
    };
    auto routine = wobble ? RollingCubeMotion::AnimateRollAndShakeCube(cubeRef, dir, ROLL_SECONDS, onReached)
                          : RollingCubeMotion::AnimateRollCube(cubeRef, dir, ROLL_SECONDS, onReached);
    // A roll cut short (by a reset or the next roll) finishes at once, so the cube never keeps a
    // half-turned body. The end pose is taken before the routine's first step, which runs at once
    // and turns the body by a whole frame's share of the roll.
    Engine::Disposable finish = RollingCubeMotion::FinishOnDispose(cubeRef, dir);
    cube.RollDisposable.Add(Engine::StartRoutine(*this, std::move(routine)).AsDisposable());
    cube.RollDisposable.Add(std::move(finish));
}

DataContainers::TurnStartState ESRollingCubeBehaviour::CaptureTurnStart(const DataContainers::LevelData& level) const {
    DataContainers::TurnStartState state;
    // Without a player the state keeps its default values, and just the stars are filled in.
    if (const Components::CPlayer* player = _mWorld ? _mWorld->Player.Value().Get() : nullptr) {
        state.Waypoint = player->CurrentWaypoint;
        const Engine::Transform& pose = player->GetSceneObject().GetTransform();
        state.CharacterPosition = pose.GetPosition();
        state.CharacterRotation = pose.GetRotation();
    }
    for (const auto& waypoint : level.PlayerWaypoints) {
        // Empty slots and waypoints without a star component are passed over.
        auto* star = waypoint ? waypoint->GetComponent<Components::CWaypointCube>() : nullptr;
        // A star whose touch area is off is being picked up already: it counts as taken.
        if (star != nullptr && !star->StarCollected.Value() &&
            (!star->StarCollider || star->StarCollider->IsEnabled())) {
            state.StarsLeft.emplace_back(star);
        }
    }
    return state;
}

void ESRollingCubeBehaviour::StopRollsForRollBack(const DataContainers::LevelData& level) {
    if (_mCamera) {
        _mCamera->SetOverviewCam(level.LevelCenter.Get(), AppManagers::MWorld::OverviewDistance(level.LevelSize.x));
    }
    // Set here and held until UnlockAfterRollBack, so no forward roll can start between the
    // back-rolls.
    _cubeMoving = true;
    const auto& all = CRollingCube::GetAllComponents();
    for (int i = 0; i < all.Count(); ++i) {
        // Clearing finishes each running roll in its end pose, so a back-roll starts from a cube
        // that lies squarely on its cell.
        all[i]->RollDisposable.Clear();
    }
    DeselectAll();
}

Engine::Observable<Engine::Unit> ESRollingCubeBehaviour::TakeBack(const DataContainers::PlayerMoveAction& turn,
                                                                  float seconds) {
    // The opposite of the recorded roll: from (2, 3) to (3, 3) gives (-1, 0).
    const Int2 dir = turn.StartPosition - turn.TargetPosition;
    if (turn.GridElement) {
        // The grid position goes back during this call, while the animation waits for a
        // subscriber. In a reset all cubes are therefore back on their starting cells in the grid
        // before the first back-roll is seen.
        turn.GridElement->GridPosition.SetValue(turn.StartPosition);
    }
    Engine::Ref<CRollingCube> cube = turn.Cube;
    // Made when the back-roll starts: a reset's back-rolls play one after another.
    return Engine::Observables::FromRoutine([cube, dir, seconds] {
        if (cube) {
            HiddenPathMarks::Hide(*cube.Get());
        }
        // The end callback is empty, so a back-roll raises no CubeMoved and does not set the
        // character walking.
        return RollingCubeMotion::AnimateRollCube(cube, dir, seconds, {});
    });
}

void ESRollingCubeBehaviour::UnlockAfterRollBack() {
    _cubeMoving = false;
    // A walk stopped by an undo or reset never reaches Arrive, so no PlayerMoved(false) comes and
    // the flag has to be cleared here.
    _playerMoving = false;
}

void ESRollingCubeBehaviour::ResetLevel() {
    DataContainers::LevelData* level = Level();
    if (level == nullptr) {
        return;
    }
    // Cleared even when no turn has been made: after undoing everything, a reset still removes
    // what could be redone.
    level->UndoneTurns.clear();
    if (level->PlayerTurns.empty()) {
        return;
    }
    StopRollsForRollBack(*level);
    std::vector<Engine::Observable<Engine::Unit>> backRolls;
    // Newest first: after turns A, B and C the back-rolls are C, B, A, so each one starts from the
    // pose its own roll ended in.
    for (auto turn = level->PlayerTurns.rbegin(); turn != level->PlayerTurns.rend(); ++turn) {
        backRolls.push_back(TakeBack(*turn, RESET_ROLL_SECONDS));
    }
    // The back-rolls hold copies of the cube and direction they need, so the turns can go before
    // the animations have played.
    level->PlayerTurns.clear();
    level->Moves.SetValue(0);
    Engine::Ref<ESRollingCubeBehaviour> self(this);
    // Plays the back-rolls one after another and unlocks when the last is done, so the locked time
    // grows with the number of turns.
    Engine::Observables::Concat(std::move(backRolls))
        .Subscribe([](const Engine::Unit&) {},
                   [self] {
                       if (self) {
                           self->UnlockAfterRollBack();
                       }
                   })
        .AddTo(LifetimeDisposables());
}

// Neither flag is tested, so an undo also works in the middle of a roll or walk;
// StopRollsForRollBack finishes the roll, and the character is put back through RollTakenBack.
bool ESRollingCubeBehaviour::UndoRoll() {
    DataContainers::LevelData* level = Level();
    if (level == nullptr || level->PlayerTurns.empty()) {
        return false;
    }
    StopRollsForRollBack(*level);
    // A copy, because the entry is removed on the next line and the turn is still needed
    // afterwards.
    const DataContainers::PlayerMoveAction turn = level->PlayerTurns.back();
    level->PlayerTurns.pop_back();
    level->Moves.SetValue(int32_t(level->PlayerTurns.size()));
    level->UndoneTurns.push_back(turn);
    if (CRollingCube* cube = turn.Cube.Get()) {
        // Held like a forward roll: a reset or another undo that comes first ends it at once.
        Engine::Disposable finish =
            RollingCubeMotion::FinishOnDispose(turn.Cube, turn.StartPosition - turn.TargetPosition);
        Engine::Ref<ESRollingCubeBehaviour> self(this);
        cube->RollDisposable.Add(TakeBack(turn, UNDO_ROLL_SECONDS)
                                     .Subscribe([](const Engine::Unit&) {},
                                                [self] {
                                                    if (self) {
                                                        self->UnlockAfterRollBack();
                                                    }
                                                }));
        cube->RollDisposable.Add(std::move(finish));
    } else {
        // With the cube gone there is no animation to wait for, and without this call the lock set
        // above would stay.
        UnlockAfterRollBack();
    }
    // Sent after the grid and the turn lists are back, so listeners that restore the character see
    // the level as it was before the roll.
    Events::RollTakenBack.Execute(turn);
    return true;
}

bool ESRollingCubeBehaviour::RedoRoll() {
    DataContainers::LevelData* level = Level();
    if (level == nullptr || level->UndoneTurns.empty()) {
        return false;
    }
    const DataContainers::PlayerMoveAction& turn = level->UndoneTurns.back();
    // The turn can be redone only while its cube still stands on the cell the roll started from.
    if (!turn.GridElement || !turn.Cube || turn.GridElement->GridPosition.Value() != turn.StartPosition) {
        return false;
    }
    CGridElement& element = *turn.GridElement.Get();
    CRollingCube& cube = *turn.Cube.Get();
    // A refused roll, for example during another one, leaves the turn in the list, so it can be
    // redone later. TryRollElement does not touch UndoneTurns, so the reference stays valid up to
    // the removal.
    if (!TryRollElement(element, cube, turn.TargetPosition - turn.StartPosition)) {
        return false;
    }
    // The roll recorded its own turn; the redone one is no longer waiting.
    level->UndoneTurns.pop_back();
    HandleTap(&cube);
    return true;
}

std::vector<Engine::Ref<CRollingCube>> ESRollingCubeBehaviour::CubesInOrder() {
    std::vector<Engine::Ref<CRollingCube>> cubes;
    const auto& all = CRollingCube::GetAllComponents();
    for (int i = 0; i < all.Count(); ++i) {
        // Cubes without a grid element are left out here, which lets the sorting below read the
        // cell without a test.
        if (all[i]->GetComponent<CGridElement>() != nullptr) {
            cubes.emplace_back(all[i]);
        }
    }
    auto cell = [](const Engine::Ref<CRollingCube>& cube) {
        return cube->GetComponent<CGridElement>()->GridPosition.Value();
    };
    // Higher rows come first, and each row runs from left to right: (0, 2), (1, 2), (0, 1). Cubes
    // on the same cell keep the order of the component list.
    std::stable_sort(cubes.begin(), cubes.end(), [&](const auto& a, const auto& b) {
        const Int2 ca = cell(a), cb = cell(b);
        return ca.y != cb.y ? ca.y > cb.y : ca.x < cb.x;
    });
    return cubes;
}

CRollingCube* ESRollingCubeBehaviour::SelectedCube() {
    // HandleTap leaves at most one cube selected, so the first one found is enough.
    const auto& all = CRollingCube::GetAllComponents();
    for (int i = 0; i < all.Count(); ++i) {
        if (all[i]->Selected.Value()) {
            return all[i];
        }
    }
    return nullptr;
}

void ESRollingCubeBehaviour::SelectNextCube(int step) {
    const auto cubes = CubesInOrder();
    if (cubes.empty()) {
        return;
    }
    const int count = int(cubes.size());
    const CRollingCube* selected = SelectedCube();
    const auto at = std::find_if(cubes.begin(), cubes.end(), [&](const auto& c) { return c.Get() == selected; });
    // With nothing selected, stepping forward starts at the first cube and stepping backward at
    // the last.
    int next = step > 0 ? 0 : count - 1;
    if (at != cubes.end()) {
        // The remainder of a negative number is negative, so the count is added before taking it
        // again: with 4 cubes, index 0 and step -1 give -1, then 3.
        next = ((int(at - cubes.begin()) + step) % count + count) % count;
    }
    HandleTap(cubes[size_t(next)].Get());
}

void ESRollingCubeBehaviour::RollSelectedCube(Int2 dir) {
    CRollingCube* cube = SelectedCube();
    CGridElement* element = cube ? cube->GetComponent<CGridElement>() : nullptr;
    if (element == nullptr) {
        // With no cube selected, the direction picks one instead of rolling: right and down go
        // forward in the order of CubesInOrder, left and up go backward.
        SelectNextCube(dir == Int2::right || dir == Int2::down ? 1 : -1);
        return;
    }
    PlayerRoll(*element, *cube, dir);
}

} // namespace Quillmoor::Systems
