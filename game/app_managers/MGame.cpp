#include "game/app_managers/MGame.h"

#include "framework/core/managers/Managers.h"
#include "framework/core/operations/Operations.h"
#include "framework/core/ui/UIM.h"

#include "game/Events.h"
#include "game/app_managers/MConfig.h"
#include "game/app_managers/MData.h"
#include "game/app_managers/MWorld.h"
#include "game/app_operations/OnGameplayFinishOperation.h"
#include "game/app_operations/OnGameplayStartOperation.h"
#include "game/configs/LevelInMenu.h"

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
    _roundDisposables.Clear();
    if (!Configs::LevelInMenu::Enabled) {
        co_await UIM::Fade(LOAD_FADE_IN);
        co_await _mWorld->LoadLevel();
        UIM::FadeOut(LOAD_FADE_OUT).Forget();
    }
    _screens->ShowGameplay().Forget();
    co_await Operations::Run<AppOperations::OnGameplayStartOperation>();
    BindConditions();
    AdditionalRoundReward.SetValue(0);
    Events::RoundStarted.Execute();
    _mWorld->LevelLoaded.SetValue(false);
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
    Events::RoundFinished.Execute(victory);
    co_await Operations::Run<AppOperations::OnGameplayFinishOperation>(victory);
    // The reward follows the progress the round was played at, before a win raises it.
    const int32_t reward = _config->Levels()->GetRoundReward(_data->Level.Value()) + AdditionalRoundReward.Value();
    if (victory) {
        _data->Level.SetValue(_data->Level.Value() + 1);
    }
    co_await _screens->ShowRoundEnd(victory, reward, ROUND_END_WINDOW_TIMEOUT);
}

} // namespace Quillmoor::AppManagers
