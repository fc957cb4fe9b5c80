/*
 * Carries out the debug panel's actions on the data, game and world managers, which are looked up
 * anew on each call. The getters and setters use MData::Resolve and fall back to 0 or do nothing
 * on null, whereas the reset and the level jumps are coroutines that wait for their managers.
 * Entries wraps the methods in lambdas that capture this, which the function-local static instance
 * keeps valid after the call.
 */
#include "game/app_core/DebugOptions.h"

#include <algorithm>

#include "engine/async/AsyncTask.h"
#include "engine/async/Delay.h"
#include "engine/core/Application.h"

#include "framework/core/managers/Managers.h"

#include "game/Events.h"
#include "game/app_managers/MData.h"
#include "game/app_managers/MGame.h"
#include "game/app_managers/MWorld.h"

namespace Quillmoor::AppCore {

namespace {
using AppManagers::MData;
using AppManagers::MGame;
using AppManagers::MWorld;
using Bramblekit::Core::ManagersCore::Managers;

Engine::AsyncTask<> ResetDataAndQuit() {
    MData* data = co_await Managers::ResolveAsync<MData>();
    if (data == nullptr) {
        co_return; // the container timed out: nothing to reset
    }
    // The data is reset before the quit is requested, so the quit sequence already finds it
    // cleared.
    data->ResetData();
    Engine::Application::Quit();
}

// Moves the level by `step` (never below 0), reloads the world on it and starts a round there
// without waiting for the round.
Engine::AsyncTask<> JumpLevel(int32_t step) {
    // No value is touched until all three managers have been resolved, so a missing one cannot
    // leave a new level number without its world.
    MData* data = co_await Managers::ResolveAsync<MData>();
    MGame* game = co_await Managers::ResolveAsync<MGame>();
    MWorld* world = co_await Managers::ResolveAsync<MWorld>();
    if (data == nullptr || game == nullptr || world == nullptr) {
        co_return; // the container timed out: leave the level as it is
    }
    // On level 0 a step of -1 gives max(-1, 0) = 0, so the same level is loaded again; on level 4
    // a step of 1 gives 5.
    data->Level.SetValue(std::max(data->Level.Value() + step, 0));
    // Reads back the clamped value, so the indicator agrees with the level.
    data->LevelIndicator.SetValue(data->Level.Value());
    co_await world->UnloadLevel();
    co_await world->LoadLevel();
    co_await Engine::Delay(DebugOptions::LAUNCH_DELAY);
    game->LaunchRound().Forget();
}
} // namespace

DebugOptions& DebugOptions::Instance() {
    static DebugOptions instance;
    return instance;
}

void DebugOptions::ResetData() {
    ResetDataAndQuit();
}

int32_t DebugOptions::CurrentMoney() const {
    const MData* data = MData::Resolve();
    return data ? data->Money.Value() : 0;
}

void DebugOptions::SetCurrentMoney(int32_t value) {
    if (MData* data = MData::Resolve()) {
        data->Money.SetValue(std::max(value, 0));
    }
}

int32_t DebugOptions::CurrentLevel() const {
    const MData* data = MData::Resolve();
    return data ? data->Level.Value() : 0;
}

void DebugOptions::SetCurrentLevel(int32_t value) {
    if (MData* data = MData::Resolve()) {
        // Clamped once for both values: -3 stores 0 in Level and in LevelIndicator.
        const int32_t level = std::max(value, 0);
        data->Level.SetValue(level);
        data->LevelIndicator.SetValue(level);
    }
}

void DebugOptions::WinRound() {
    // Goes through the shared event, so the round ends by way of the event's subscribers.
    Events::WinConditionReached.Execute();
}

void DebugOptions::LaunchNextLevel() {
    JumpLevel(1).Forget();
}

void DebugOptions::LaunchPreviousLevel() {
    JumpLevel(-1).Forget();
}

// An entry is a name, an action, a getter and a setter. Actions leave the last two empty; readable
// values leave the action empty.
std::vector<Engine::DebugOption> DebugOptions::Entries() {
    return {
        {"ResetData", [this] { ResetData(); }, {}, {}},
        {"CurrentMoney", {}, [this] { return CurrentMoney(); }, [this](int32_t value) { SetCurrentMoney(value); }},
        {"CurrentLevel", {}, [this] { return CurrentLevel(); }, [this](int32_t value) { SetCurrentLevel(value); }},
        {"WinRound", [this] { WinRound(); }, {}, {}},
        {"LaunchNextLevel", [this] { LaunchNextLevel(); }, {}, {}},
        {"LaunchPreviousLevel", [this] { LaunchPreviousLevel(); }, {}, {}},
    };
}

} // namespace Quillmoor::AppCore
