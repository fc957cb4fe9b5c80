#include "game/app_core/DebugOptions.h"

#include <algorithm>

#include "engine/async/AsyncTask.h"
#include "engine/core/Application.h"

#include "framework/core/managers/Managers.h"

#include "game/Events.h"
#include "game/app_managers/MData.h"

namespace Quillmoor::AppCore {

namespace {
using AppManagers::MData;

Engine::AsyncTask<> ResetDataAndQuit() {
    MData* data = co_await Bramblekit::Core::ManagersCore::Managers::ResolveAsync<MData>();
    if (data == nullptr) {
        co_return; // the container timed out: nothing to reset
    }
    data->ResetData();
    Engine::Application::Quit();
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
        const int32_t level = std::max(value, 0);
        data->Level.SetValue(level);
        data->LevelIndicator.SetValue(level);
    }
}

void DebugOptions::WinRound() {
    Events::WinConditionReached.Execute();
}

std::vector<Engine::DebugOption> DebugOptions::Entries() {
    return {
        {"ResetData", [this] { ResetData(); }, {}, {}},
        {"CurrentMoney", {}, [this] { return CurrentMoney(); }, [this](int32_t value) { SetCurrentMoney(value); }},
        {"CurrentLevel", {}, [this] { return CurrentLevel(); }, [this](int32_t value) { SetCurrentLevel(value); }},
        {"WinRound", [this] { WinRound(); }, {}, {}},
    };
}

} // namespace Quillmoor::AppCore
