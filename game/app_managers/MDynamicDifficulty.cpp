/*
 * Turns runs of won or lost rounds into single steps of the player's CurrentDifficulty. Once MData
 * is resolved, each finished round reaches AdjustDifficulty, which counts it, lengthens one
 * streak, clears the other and steps the difficulty when the streak is long enough. The counters
 * live in MData; this class holds only references.
 */
#include "game/app_managers/MDynamicDifficulty.h"

#include "engine/core/Logger.h"

#include "framework/core/managers/Managers.h"

#include "game/Events.h"
#include "game/app_managers/MData.h"

namespace Quillmoor::AppManagers {

Engine::AsyncTask<> MDynamicDifficulty::ManagerInitialization() {
    if (!_difConfig) {
        Engine::Logger::Error("[DynamicDifficultyManager]: Difficulty config is not stated", this);
        AbortRegistration();
        co_return;
    }
    _data = co_await Bramblekit::Core::ManagersCore::Managers::ResolveAsync<MData>();
    Events::RoundFinished.Subscribe([this](bool roundWon) { AdjustDifficulty(roundWon); }).AddTo(LifetimeDisposables);
}

void MDynamicDifficulty::AdjustDifficulty(bool roundWon) {
    MData* data = _data.Get();
    const Configs::DynamicDifficultyConfig* config = _difConfig.Get();
    // IncreaseDifficulty and DecreaseDifficulty use both references unchecked, so they rely on
    // this test having passed.
    if (data == nullptr || config == nullptr) {
        return;
    }
    data->RoundsPlayed.SetValue(data->RoundsPlayed.Value() + 1);
    // The count already includes this round: with a setting of 3, the first three rounds leave the
    // streaks alone and the fourth is the first to count.
    if (data->RoundsPlayed.Value() <= config->MatchesCoundStartAfter) {
        return;
    }
    // A streak only counts unbroken: each result resets the other streak.
    Engine::ObservableValue<int32_t>& streak = roundWon ? data->WinsInARow : data->LosesInARow;
    (roundWon ? data->LosesInARow : data->WinsInARow).SetValue(0);
    streak.SetValue(streak.Value() + 1);
    const int32_t needed = roundWon ? config->WinsInARowToIncreaseDifficulty : config->LosesInARowToDecreaseDifficulty;
    if (streak.Value() < needed) {
        return;
    }
    roundWon ? IncreaseDifficulty() : DecreaseDifficulty();
    // A completed streak starts over whether or not the difficulty could still move.
    data->WinsInARow.SetValue(0);
    data->LosesInARow.SetValue(0);
}

void MDynamicDifficulty::IncreaseDifficulty() {
    Engine::ObservableValue<int32_t>& difficulty = _data->CurrentDifficulty;
    // Tested before the step: with a maximum of 3, a difficulty of 2 rises to 3 and then stays
    // there.
    if (_difConfig->MinMaxDifficulties.y > static_cast<float>(difficulty.Value())) {
        difficulty.SetValue(difficulty.Value() + 1);
    }
}

void MDynamicDifficulty::DecreaseDifficulty() {
    Engine::ObservableValue<int32_t>& difficulty = _data->CurrentDifficulty;
    if (_difConfig->MinMaxDifficulties.x < static_cast<float>(difficulty.Value())) {
        difficulty.SetValue(difficulty.Value() - 1);
    }
}

} // namespace Quillmoor::AppManagers
