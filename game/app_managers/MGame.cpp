#include "game/app_managers/MGame.h"

#include "framework/core/managers/Managers.h"
#include "framework/core/operations/Operations.h"
#include "framework/core/ui/UIM.h"

#include "game/Events.h"
#include "game/app_managers/MAnalytics.h"
#include "game/app_managers/MConfig.h"
#include "game/app_managers/MData.h"
#include "game/app_managers/MWorld.h"
#include "game/app_operations/OnGameplayFinishOperation.h"
#include "game/app_operations/OnGameplayStartOperation.h"
#include "game/app_operations/OpenMainMenuOperation.h"
#include "game/configs/LevelInMenu.h"
#include "game/data_containers/LevelData.h"
#include "game/utilities/RoundStars.h"

namespace Quillmoor::AppManagers {

namespace {

using Bramblekit::Core::ManagersCore::Managers;
using Bramblekit::Core::OperationsCore::Operations;
using Bramblekit::Core::UI::UIM;

constexpr float LOAD_FADE_IN = 0.5f;
constexpr float LOAD_FADE_OUT = 1.f;

} // namespace

Engine::AsyncTask<> MGame::ManagerInitialization() {
    _mWorld = co_await Managers::ResolveAsync<MWorld>();
    _data = co_await Managers::ResolveAsync<MData>();
    _config = co_await Managers::ResolveAsync<MConfig>();
}

Engine::AsyncTask<> MGame::LaunchRound() {
    _replayedLevel.reset();
    co_await StartRound(_data->Level.Value());
}

Engine::AsyncTask<bool> MGame::LaunchLevel(int32_t levelIndex) {
    const int32_t current = _data->Level.Value();
    if (levelIndex < 0 || levelIndex > current) {
        co_return false;
    }
    _replayedLevel = levelIndex < current ? std::optional<int32_t>(levelIndex) : std::nullopt;
    co_await StartRound(levelIndex);
    co_return true;
}

Engine::AsyncTask<> MGame::StartRound(int32_t levelIndex) {
    _roundDisposables.Clear();
    // A launch that comes before the round-end window was left (the debug commands) ends the
    // last round's outcome first.
    _data->CommitRoundOutcome();
    // The level behind the menu is the current progress; a replay (or whatever stands there
    // after one) loads its own.
    if (!Configs::LevelInMenu::Enabled || _mWorld->LoadedLevelIndex() != levelIndex) {
        co_await UIM::Fade(LOAD_FADE_IN);
        co_await _mWorld->LoadLevel(levelIndex);
        UIM::FadeOut(LOAD_FADE_OUT).Forget();
    }
    _screens->ShowGameplay().Forget();
    co_await Operations::Run<AppOperations::OnGameplayStartOperation>();
    BindConditions();
    AdditionalRoundReward.SetValue(0);
    Events::RoundStarted.Execute();
    _mWorld->LevelLoaded.SetValue(false);
}

Engine::AsyncTask<> MGame::LeaveToMenu() {
    _roundDisposables.Clear();
    // The left round is given up at the press: the level behind the menu starts afresh, so a
    // kill or quit there must not bring the old board back at the next launch.
    Events::RoundLeft.Execute();
    if (MAnalytics* analytics = Managers::Resolve<MAnalytics>()) {
        analytics->TrackLeaveToMenu();
    }
    co_await Operations::Run<AppOperations::OpenMainMenuOperation>();
}

void MGame::BindConditions() {
    Events::WinConditionReached.AsObservable()
        .First()
        .Subscribe([this](const Engine::Unit&) { EndRound(true).Forget(); })
        .AddTo(_roundDisposables);
    Events::LoseConditionReached.AsObservable()
        .First()
        .Subscribe([this](const Engine::Unit&) { EndRound(false).Forget(); })
        .AddTo(_roundDisposables);
}

Engine::AsyncTask<> MGame::EndRound(bool victory) {
    _roundDisposables.Clear();
    // A win is reported as RoundFinished fires but saved only at the round-end window's press; a
    // kill in between brings the round back to be won again. The mark, saved at once ahead of the
    // hold, lets that second end know it repeats a win already reported.
    _winReportedBefore = victory && _data->RoundWinReported();
    if (victory) {
        _data->MarkRoundWinReported();
    }
    // Everything the round's end writes, from the kept round's deletion by its observers to the
    // reward paid by the round-end window's button, reaches disk in one save at that press.
    _data->HoldRoundOutcome();
    Events::RoundFinished.Execute(victory);
    co_await Operations::Run<AppOperations::OnGameplayFinishOperation>(victory);
    // The reward follows the level the round was played at, before a win raises the progress;
    // only a round on the current progress raises it.
    const int32_t played = _replayedLevel.value_or(_data->Level.Value());
    const int32_t reward = _config->Levels()->GetRoundReward(played) + AdditionalRoundReward.Value();
    const int stars = victory ? RecordWin() : 0;
    if (victory && !_replayedLevel) {
        _data->Level.SetValue(_data->Level.Value() + 1);
    }
    try {
        co_await _screens->ShowRoundEnd({victory, reward, stars, _replayedLevel}, ROUND_END_WINDOW_TIMEOUT);
    } catch (...) {
        // No window, no press: the outcome as it stands is saved rather than held for ever.
        _data->CommitRoundOutcome();
        throw;
    }
}

int MGame::RecordWin() {
    const DataContainers::LevelData* level = _mWorld->CurrentLevel.Value().Get();
    if (level == nullptr) {
        return Utilities::RoundStars::For(0, std::nullopt);
    }
    const int32_t moves = level->Moves.Value();
    _data->RecordWin(level->Description.name, moves);
    return Utilities::RoundStars::For(moves, level->Par());
}

} // namespace Quillmoor::AppManagers
