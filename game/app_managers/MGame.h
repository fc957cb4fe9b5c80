// The round flow: launches a round on the current level (loading it unless it already stands
// behind the menu), binds the first win or loss to the end of the round, and ends the round by
// recording progress, computing the reward and opening the round-end window.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/async/AsyncTask.h"
#include "engine/core/Ref.h"
#include "engine/reactive/DisposableBag.h"
#include "engine/reactive/ObservableValue.h"

#include "framework/core/managers/Manager.h"

#include "game/app_managers/IRoundScreens.h"

namespace Quillmoor::AppManagers {

class MConfig;
class MData;
class MWorld;

class MGame : public Bramblekit::Core::ManagersCore::Manager<MGame> {
public:
    /// `screens` opens the gameplay and round-end windows.
    explicit MGame(std::unique_ptr<IRoundScreens> screens) : _screens(std::move(screens)) {}

    /// Bonus added to the next round's reward; back to 0 at every round start.
    Engine::ObservableValue<int32_t> AdditionalRoundReward{0};

    /// Starts a round: level (unless shown behind the menu), gameplay window, start operation,
    /// win and lose bindings, then RoundStarted.
    Engine::AsyncTask<> LaunchRound();

    /// How long the round end waits for the round-end window to register.
    static constexpr float ROUND_END_WINDOW_TIMEOUT = 30.f;

protected:
    /// Resolves MWorld, MData and MConfig, one after the other.
    Engine::AsyncTask<> ManagerInitialization() override;

private:
    void BindConditions();
    Engine::AsyncTask<> EndRound(bool victory);

    std::unique_ptr<IRoundScreens> _screens;
    Engine::DisposableBag _roundDisposables;
    Engine::Ref<MWorld> _mWorld;
    Engine::Ref<MData> _data;
    Engine::Ref<MConfig> _config;
};

} // namespace Quillmoor::AppManagers
