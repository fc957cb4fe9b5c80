/*
 * Turns round events and direct calls about ads and leaving into analytics events. Initialisation
 * resolves the data and world managers and then subscribes to the rounds. The start of a round
 * raises the games counter and stores the start time, and the later events of that round read
 * both. Round results go to two services, the tracking helper and the progression service, while
 * ad events go to the helper alone.
 */
#include "game/app_managers/MAnalytics.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/services/ProgressionAnalytics.h"

#include "framework/core/managers/Managers.h"
#include "framework/modules/network/MNetwork.h"

#include "game/Events.h"
#include "game/analytics/AnalyticsHelper.h"
#include "game/app_managers/MData.h"
#include "game/app_managers/MGame.h"
#include "game/app_managers/MWorld.h"

namespace Quillmoor::AppManagers {

namespace {
using Analytics::RoundResults;
using Track = Analytics::AnalyticsHelper::Track;
using Bramblekit::Core::ManagersCore::Managers;

std::string ProgressionName(int32_t levelNumber) {
    return "level_" + std::to_string(levelNumber);
}
} // namespace

Engine::AsyncTask<> MAnalytics::ManagerInitialization() {
    LogEnabled = _logEnabled;
    Track::SetLogToConsole(LogEnabled);
    _data = co_await Managers::ResolveAsync<MData>();
    _world = co_await Managers::ResolveAsync<MWorld>();
    Engine::ProgressionAnalytics::Current().Initialize();
    // Subscribing comes after both resolves and the service's initialisation, so a round that
    // starts earlier is neither counted nor reported.
    Events::RoundStarted.Subscribe([this] { OnRoundStarted(); }).AddTo(LifetimeDisposables);
    Events::RoundFinished.Subscribe([this](bool won) { OnRoundFinished(won); }).AddTo(LifetimeDisposables);
}

void MAnalytics::OnRoundStarted() {
    // The references can be empty, since they are set only once the resolves complete and their
    // managers can go away; the round is then skipped whole, counter included.
    if (!_data || !_world) {
        return;
    }
    // Raised before the event is sent, so the number reported includes this round: with 4 games
    // played before, start and finish both carry 5.
    _data->GamesPlayed.SetValue(_data->GamesPlayed.Value() + 1);
    _roundStartTime = Engine::Time::ScaledTime();
    const DataContainers::LevelAnalyticsData& level = _world->CurrentLevelAnalyticsData();
    Track::LevelStart(level.LevelNumber, level.LevelName, _data->GamesPlayed.Value(), level.LevelDifficulty,
                      level.LevelLoop, level.IsRandom);
    Engine::ProgressionAnalytics::Current().NewProgressionEvent(Engine::ProgressionStatus::Start,
                                                                ProgressionName(level.LevelNumber));
}

void MAnalytics::OnRoundFinished(bool won) {
    if (!_data || !_world) {
        return;
    }
    const MGame* game = Managers::Resolve<MGame>();
    // Only wins are filtered, and the early return skips all three reports below. A loss, or a win
    // with no game manager to ask, goes through.
    if (won && game != nullptr && game->WinReportedBefore()) {
        return; // reported when the round was first won, before the kill that brought it back
    }
    const DataContainers::LevelAnalyticsData& level = _world->CurrentLevelAnalyticsData();
    Track::LevelFinish(level.LevelNumber, level.LevelName, _data->GamesPlayed.Value(), level.LevelDifficulty,
                       level.LevelLoop, level.IsRandom, won ? RoundResults::Win : RoundResults::Lose,
                       SecondsSinceRoundStart());
    if (won) {
        Track::LevelCompleted(_data->Level.Value());
    }
    Engine::ProgressionAnalytics::Current().NewProgressionEvent(won ? Engine::ProgressionStatus::Complete
                                                                    : Engine::ProgressionStatus::Fail,
                                                                ProgressionName(level.LevelNumber));
}

// Sends the tracking event with the Leave result but, unlike a win or a loss, no progression
// event.
void MAnalytics::TrackLeaveToMenu() {
    if (!_data || !_world) {
        return;
    }
    const DataContainers::LevelAnalyticsData& level = _world->CurrentLevelAnalyticsData();
    Track::LevelFinish(level.LevelNumber, level.LevelName, _data->GamesPlayed.Value(), level.LevelDifficulty,
                       level.LevelLoop, level.IsRandom, RoundResults::Leave, SecondsSinceRoundStart());
}

void MAnalytics::TrackAdTryShow(const std::string& type, const std::string& placement, bool readyState) {
    Track::AdAvailable(type, placement, readyState ? "success" : "not_available", GetConnection());
}

void MAnalytics::TrackAdShow(const std::string& type, const std::string& placement) {
    Track::AdStarted(type, placement, "start", GetConnection());
}

// Carries the round's record besides the ad's own data, so it needs both managers, whereas the two
// ad events above are sent without them.
void MAnalytics::TrackAdWatch(const std::string& type, const std::string& placement, bool finished) {
    if (!_data || !_world) {
        return;
    }
    const DataContainers::LevelAnalyticsData& level = _world->CurrentLevelAnalyticsData();
    Track::AdWatch(type, placement, finished ? "watched" : "canceled", GetConnection(), level.LevelNumber,
                   level.LevelName, _data->GamesPlayed.Value(), level.LevelDifficulty, level.LevelLoop, level.IsRandom);
}

int32_t MAnalytics::SecondsSinceRoundStart() const {
    // Truncation drops the started second, so 12.9 seconds are reported as 12.
    return static_cast<int32_t>(std::trunc(Engine::Time::ScaledTime() - _roundStartTime));
}

int32_t MAnalytics::GetConnection() {
    using Bramblekit::Modules::Network::MNetwork;
    const MNetwork* network = Managers::Resolve<MNetwork>();
    // The conditional binds more loosely than `||`, so the whole test chooses between 1 and 0: a
    // missing manager counts as connected, and a status other than Connected gives 0.
    return network == nullptr || network->Status.Value() == MNetwork::NetworkStatus::Connected ? 1 : 0;
}

} // namespace Quillmoor::AppManagers
