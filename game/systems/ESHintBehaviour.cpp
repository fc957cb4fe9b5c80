/*
 * Runs one solver search at a time in the background and shows its result on a cube. RequestHint
 * notes the level and its number of turns, then starts the search; OnSystemUpdate polls for the
 * end and hands the result to Present only if StillAsked finds both unchanged. The same test
 * removes a hint already on screen. ClearHint is also called on a new request, on a level reload
 * and when the system is disabled.
 */
#include "game/systems/ESHintBehaviour.h"

#include <chrono>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "framework/core/ecs/OnEntitiesWithComponents.h"
#include "framework/core/managers/Managers.h"

#include "game/Events.h"
#include "game/app_managers/MWorld.h"

namespace Quillmoor::Systems {

using Bramblekit::Utilities::Int2;

void ESHintBehaviour::Declare(Bramblekit::Core::ECS::SystemDeclarations& declare) const {
    OnEntitySystem::Declare(declare);
    declare.Add(
        Bramblekit::Core::ECS::OnEntitiesWithComponents::Of<Components::CGridElement, Components::CRollingCube>());
}

Engine::AsyncTask<> ESHintBehaviour::OnSystemEnable() {
    _mWorld = co_await Bramblekit::Core::ManagersCore::Managers::ResolveAsync<AppManagers::MWorld>();
    Engine::Ref<ESHintBehaviour> self(this);
    Events::HintRequested
        .Subscribe([self] {
            if (self) {
                self->RequestHint();
            }
        })
        .AddTo(LifetimeDisposables());
    if (_mWorld) {
        _mWorld->LevelReloading
            .Subscribe([self] {
                if (self) {
                    self->ClearHint();
                }
            })
            .AddTo(LifetimeDisposables());
    }
}

DataContainers::LevelData* ESHintBehaviour::Level() const {
    return _mWorld ? _mWorld->CurrentLevel.Value().Get() : nullptr;
}

void ESHintBehaviour::RequestHint() {
    DataContainers::LevelData* level = Level();
    // The future stays valid until its result is fetched, so a second request during a search is
    // ignored.
    if (level == nullptr || _search.valid()) {
        return;
    }
    ClearHint();
    _askedOn = level;
    _turnsWhenAsked = level->PlayerTurns.size();
    // The worker gets copies: it touches nothing the frame loop owns.
    _search = std::async(std::launch::async,
                         [description = level->Description, played = Utilities::LevelHint::PlayedMoves(*level)] {
                             return Utilities::LevelHint::Search(description, played);
                         });
}

bool ESHintBehaviour::StillAsked() const {
    const DataContainers::LevelData* level = Level();
    // The level is compared by identity and the rolls by number: asked after 5 turns, a roll makes
    // 6 and an undo makes 4, and either one drops the hint.
    return level != nullptr && _askedOn == level && level->PlayerTurns.size() == _turnsWhenAsked;
}

void ESHintBehaviour::OnSystemUpdate() {
    if (_shown && !StillAsked()) {
        ClearHint();
    }
    // Waiting zero seconds just asks whether the search is done, so the frame is not held up.
    if (_search.valid() && _search.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        // Fetching the result empties the future, even if the result is then dropped, which lets
        // the next request start.
        const Utilities::HintResult hint = _search.get();
        if (StillAsked()) {
            Present(hint);
        }
    }
}

void ESHintBehaviour::Present(const Utilities::HintResult& hint) {
    _lastResult = hint;
    if (hint.outcome == Utilities::SolverOutcome::Unsolvable) {
        Events::LevelUnwinnable.Execute();
    }
    const DataContainers::LevelData* level = Level();
    // The result may name no roll, and the cube's number is checked against the level's list
    // before it is used as an index.
    if (!hint.next || size_t(hint.next->cube) >= level->Cubes.size() || !level->Cubes[size_t(hint.next->cube)]) {
        return;
    }
    auto* cube = level->Cubes[size_t(hint.next->cube)]->GetComponent<Components::CRollingCube>();
    if (cube == nullptr) {
        return;
    }
    _shown = hint.next;
    _cube = cube;
    ShowOn(*cube, hint.next->direction, true);
}

void ESHintBehaviour::ClearHint() {
    if (_cube) {
        // The direction does not matter for hiding; it only leaves the arrow at angle zero.
        ShowOn(*_cube.Get(), Int2::right, false);
    }
    _cube = nullptr;
    _shown.reset();
}

void ESHintBehaviour::OnSystemDisable() {
    ClearHint();
    // Waits for a running search to end; its result belongs to a state that may be gone.
    if (_search.valid()) {
        // Waiting comes before the reset, so the worker has finished by the time the system goes
        // down.
        _search.wait();
        _search = {};
    }
}

void ESHintBehaviour::ShowOn(Components::CRollingCube& cube, Int2 direction, bool shown) {
    if (cube.HintGlow) {
        cube.HintGlow->SetActive(shown);
    }
    if (cube.HintArrow) {
        // The arrow points +x; a turn about world up by this angle takes +x to the roll's way.
        const float angle = std::atan2(-float(direction.y), float(direction.x));
        // For direction (0, 1) the angle is atan2(-1, 0), or -90 degrees, which turns +x to world
        // +z, the way grid y runs.
        cube.HintArrow->GetTransform().SetLocalRotation(glm::angleAxis(angle, glm::vec3(0.f, 1.f, 0.f)));
        cube.HintArrow->SetActive(shown);
    }
}

} // namespace Quillmoor::Systems
