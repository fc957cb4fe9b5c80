#include "game/systems/SRoundKeeper.h"

#include "engine/core/Logger.h"

#include "framework/core/managers/Managers.h"

#include "game/Events.h"
#include "game/app_managers/MData.h"
#include "game/app_managers/MWorld.h"
#include "game/systems/RoundResume.h"

namespace Quillmoor::Systems {

using Bramblekit::Core::ManagersCore::Managers;

Engine::AsyncTask<> SRoundKeeper::OnSystemEnable() {
    _data = co_await Managers::ResolveAsync<AppManagers::MData>();
    _world = co_await Managers::ResolveAsync<AppManagers::MWorld>();
    Engine::Ref<SRoundKeeper> self(this);
    auto changed = [self] {
        if (self) {
            self->_changed = true;
        }
    };
    Events::CubeMoved.Subscribe(changed).AddTo(LifetimeDisposables());
    // An undo and a reset stop the walk under way.
    auto rolledBack = [self] {
        if (self) {
            self->_changed = true;
            self->_walking = false;
        }
    };
    Events::LevelReset.Subscribe(rolledBack).AddTo(LifetimeDisposables());
    Events::RollTakenBack.Subscribe([rolledBack](const DataContainers::PlayerMoveAction&) { rolledBack(); })
        .AddTo(LifetimeDisposables());
    Events::PlayerMoved
        .Subscribe([self](const bool& walking) {
            if (self) {
                self->_walking = walking;
                self->_changed = self->_changed || !walking;
            }
        })
        .AddTo(LifetimeDisposables());
    Events::RoundStarted
        .Subscribe([self] {
            if (self) {
                self->_roundRunning = true;
                self->_changed = false;
                self->_walking = false;
            }
        })
        .AddTo(LifetimeDisposables());
    // A round left for the menu is over as a finished one is: nothing the board does during the
    // reload or on the menu is kept until the next round starts.
    auto forget = [self] {
        if (self) {
            self->Forget();
        }
    };
    Events::RoundFinished.Subscribe([forget](const bool&) { forget(); }).AddTo(LifetimeDisposables());
    Events::RoundLeft.Subscribe(forget).AddTo(LifetimeDisposables());
}

void SRoundKeeper::Forget() {
    if (_data) {
        _roundRunning = false;
        _changed = false;
        _data->ForgetRoundInProgress();
    }
}

void SRoundKeeper::OnSystemUpdate() {
    if (_changed && _roundRunning) {
        Keep();
    }
    _changed = false;
}

void SRoundKeeper::Keep() {
    const DataContainers::LevelData* level = _world ? _world->CurrentLevel.Value().Get() : nullptr;
    if (level == nullptr || _data == nullptr) {
        return;
    }
    // Mid-walk the character is kept where the walk began; a resumed round walks it again.
    const std::string text = RoundResume::Record(*level, _world->Player.Value().Get(), _walking).Write();
    Events::RoundProgressSaving.Execute(text);
    _data->KeepRoundInProgress(text);
}

bool SRoundKeeper::Resume(AppManagers::MData& data, AppManagers::MWorld& world) {
    const std::string text = data.RoundInProgress();
    DataContainers::LevelData* level = world.CurrentLevel.Value().Get();
    if (text.empty() || level == nullptr) {
        return false;
    }
    const auto record = DataContainers::RoundRecord::Parse(text);
    if (record && record->level != level->Description.name) {
        data.ForgetRoundInProgress(); // a round of a level the player is no longer on
        return false;
    }
    if (!record || !RoundResume::Apply(*record, *level, world.Player.Value().Get())) {
        Engine::Logger::Warning("The kept round does not fit " + level->Description.name +
                                "; it is dropped and the level starts afresh.");
        data.ForgetRoundInProgress();
        return false;
    }
    return true;
}

} // namespace Quillmoor::Systems
