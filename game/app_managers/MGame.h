// The round flow: launches a round on the current level (loading it unless it already stands
// behind the menu), binds the first win or loss to the end of the round, and ends the round by
// recording progress (and a win's rolls as the level's best), computing the reward and the stars
// of a win, and opening the round-end window.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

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
    /// Starts a round on the level the progress `levelIndex` plays, picked from the level list:
    /// the current progress plays as LaunchRound does; an earlier level is a replay, whose win
    /// pays that level's reward and raises no progress; a later level is locked and nothing
    /// starts. Whether a round started.
    Engine::AsyncTask<bool> LaunchLevel(int32_t levelIndex);
    /// The index of the level the running or last round replays; none for a round on the
    /// current progress.
    const std::optional<int32_t>& ReplayedLevel() const { return _replayedLevel; }

    /// The round ending now is a win reported already: the game was killed on that round's
    /// round-end screen before its button saved the outcome, the round came back, and its last
    /// walk won it again. Set as the round's end begins, before RoundFinished fires.
    bool WinReportedBefore() const { return _winReportedBefore; }

    /// Leaves the running round for the main menu without ending it: its win and lose bindings
    /// are cleared, so nothing that happens on the board afterwards ends a round, and RoundLeft
    /// fires (the kept round is forgotten). The left round is reported to analytics.
    Engine::AsyncTask<> LeaveToMenu();

    /// How long the round end waits for the round-end window to register.
    static constexpr float ROUND_END_WINDOW_TIMEOUT = 30.f;

protected:
    /// Resolves MWorld, MData and MConfig, one after the other.
    Engine::AsyncTask<> ManagerInitialization() override;

private:
    /// Loads `levelIndex` unless it already stands behind the menu, then starts the round.
    Engine::AsyncTask<> StartRound(int32_t levelIndex);
    void BindConditions();
    /// Keeps the won round's rolls as the level's best when they are; the stars they earned.
    int RecordWin();
    Engine::AsyncTask<> EndRound(bool victory);

    std::unique_ptr<IRoundScreens> _screens;
    Engine::DisposableBag _roundDisposables;
    std::optional<int32_t> _replayedLevel;
    bool _winReportedBefore = false;
    Engine::Ref<MWorld> _mWorld;
    Engine::Ref<MData> _data;
    Engine::Ref<MConfig> _config;
};

} // namespace Quillmoor::AppManagers
