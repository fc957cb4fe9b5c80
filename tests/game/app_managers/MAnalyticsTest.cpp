// The analytics manager on the gameplay scene: a won and a lost round report their events and
// parameters in the exact wire order with the level's record, the round time is cut to whole
// seconds, the console echo writes one line per event and parameter, and the connection
// parameter follows the network manager.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/services/EventAnalytics.h"
#include "engine/services/ProgressionAnalytics.h"
#include "engine/services/Reachability.h"

#include "framework/core/managers/Managers.h"
#include "framework/modules/network/MNetwork.h"

#include "game/Events.h"
#include "game/analytics/AnalyticsHelper.h"
#include "game/app_managers/MAnalytics.h"
#include "game/app_managers/MData.h"

#include "tests/support/EngineHost.h"
#include "tests/support/game/GameplayHost.h"

namespace {

using Engine::AnalyticsParameters;
using Engine::HeadlessEventAnalytics;
using Engine::HeadlessProgressionAnalytics;
using Engine::ProgressionStatus;
using Quillmoor::Events;
using Quillmoor::Analytics::AnalyticsHelper;
using Quillmoor::AppManagers::MAnalytics;
using Quillmoor::AppManagers::MData;
using Event = HeadlessEventAnalytics::Event;
using Progression = HeadlessProgressionAnalytics::Event;

/// The six level parameters every round event opens with.
AnalyticsParameters LevelParameters(int32_t gamesPlayed) {
    // Parameters are compared as a sequence, so the order of these pairs is part of the
    // expectation. The games played vary between rounds; the other values are those of the test
    // level with no level won yet.
    return {{"level_number", 1},
            {"level_name", std::string("Level_Test")},
            {"level_count", gamesPlayed},
            {"level_diff", 0},
            {"level_loop", 0},
            {"level_random", false}};
}

// Appends the result and then the whole seconds after the six level parameters, the order in which
// the finish event is expected.
AnalyticsParameters Finish(int32_t gamesPlayed, const std::string& result, int32_t time) {
    AnalyticsParameters parameters = LevelParameters(gamesPlayed);
    parameters.emplace_back("result", result);
    parameters.emplace_back("time", time);
    return parameters;
}

class MAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Played first, because the analytics manager is looked up in the scene this sets up.
        game.Play(Testing::GameplayHost::SMALL_LEVEL);
        ASSERT_NE(MAnalytics::Resolve(), nullptr);
    }

    /// Starts a round, lets `seconds` of game time pass and ends it.
    void PlayRound(bool won, float seconds) {
        // Rounds are started and ended through the game's events, so no cube moves. The name
        // before :: still means the game's Events, although the fixture has a method called
        // Events, because C++ ignores functions in that lookup.
        Events::RoundStarted.Execute();
        // Seconds become frames of 0.1 s: 12.9 gives 129 frames, whose time is then reported as
        // 12.
        game.Host().Step(int(seconds * 10.f), 0.1f);
        Events::RoundFinished.Execute(won);
    }

    // Refers to the live record, so each call also shows events tracked since the last one.
    const std::vector<Event>& Events() { return Engine::EventAnalytics::Headless().Events(); }
    const std::vector<Progression>& Progressions() { return Engine::ProgressionAnalytics::Headless().Events(); }

    Testing::GameplayHost game;
};

// The win yields four events and the loss three, as a loss has no level_completed. The games
// played go up at the start of a round, so the start and finish of one round carry the same
// number: 1 for the first, 2 for the second.
TEST_F(MAnalyticsTest, AWonThenALostRoundReportTheirEventsInOrder) {
    EXPECT_EQ(Engine::ProgressionAnalytics::Headless().Initializations(), 1);
    PlayRound(true, 3.f);
    PlayRound(false, 12.9f);

    const std::vector<Event> expected{
        {"level_start", LevelParameters(1)},
        {"level_finish", Finish(1, "win", 3)},
        {"level_result", {{"Level_Test", std::string("win")}}},
        {"level_completed", {{"level", 0}}},
        {"level_start", LevelParameters(2)},
        {"level_finish", Finish(2, "lose", 12)},
        {"level_result", {{"Level_Test", std::string("lose")}}},
    };
    EXPECT_EQ(Events(), expected);
    EXPECT_EQ(Engine::EventAnalytics::Headless().Sends(), int(expected.size())) << "sent after every event";
    // The second round is level_1 again: raising the win event alone does not move the level
    // number on.
    const std::vector<Progression> progressions{{ProgressionStatus::Start, "level_1"},
                                                {ProgressionStatus::Complete, "level_1"},
                                                {ProgressionStatus::Start, "level_1"},
                                                {ProgressionStatus::Fail, "level_1"}};
    EXPECT_EQ(Progressions(), progressions);
    EXPECT_EQ(MData::Resolve()->GamesPlayed.Value(), 2);
}

TEST_F(MAnalyticsTest, LevelCompletedCarriesTheLevelsWonBeforeTheWin) {
    // Set before the round, so the win has to report 4 and not the count that includes it, 5.
    MData::Resolve()->Level.SetValue(4);
    PlayRound(true, 1.f);
    ASSERT_EQ(Events().size(), 4u);
    // Index 3 follows level_start, level_finish and level_result.
    EXPECT_EQ(Events()[3], (Event{"level_completed", {{"level", 4}}}));
}

// Leaving is tracked by a direct call with no RoundFinished, so there are three events and no
// level_completed. The 25 frames of 0.1 s make 2.5 s, which is cut to 2.
TEST_F(MAnalyticsTest, LeavingForTheMenuReportsTheTimeSinceTheRoundStarted) {
    Events::RoundStarted.Execute();
    game.Host().Step(25, 0.1f);
    MAnalytics::Resolve()->TrackLeaveToMenu();
    ASSERT_EQ(Events().size(), 3u);
    EXPECT_EQ(Events()[1], (Event{"level_finish", Finish(1, "leaveToMenu", 2)}));
    EXPECT_EQ(Events()[2], (Event{"level_result", {{"Level_Test", std::string("leaveToMenu")}}}));
}

TEST_F(MAnalyticsTest, TheConsoleEchoWritesTheServiceAndEventThenOneLinePerParameter) {
    // The switch belongs to the class and not to a manager, so it would carry over into later
    // tests. It is turned off before anything is checked, and no failed check can skip that.
    AnalyticsHelper::Track::SetLogToConsole(true);
    PlayRound(true, 1.f);
    AnalyticsHelper::Track::SetLogToConsole(false);
    std::vector<std::string> lines;
    // The log holds other messages too. Service lines are picked by their prefix and parameter
    // lines by a leading tab and space; the log's order is kept, so each parameter stays under its
    // event.
    for (const Engine::LogEntry& entry : game.Host().Logs().Entries()) {
        if (entry.message.starts_with("[EventService]") || entry.message.starts_with("\t ")) {
            lines.push_back(entry.message);
        }
    }
    const std::vector<std::string> expected{
        "[EventService]: level_start",
        "\t level_number = 1",
        "\t level_name = Level_Test",
        "\t level_count = 1",
        "\t level_diff = 0",
        "\t level_loop = 0",
        "\t level_random = False",
        "[EventService]: level_finish",
        "\t level_number = 1",
        "\t level_name = Level_Test",
        "\t level_count = 1",
        "\t level_diff = 0",
        "\t level_loop = 0",
        "\t level_random = False",
        "\t result = win",
        "\t time = 1",
        "[EventService]: level_result",
        "\t Level_Test = win",
        "[EventService]: level_completed",
        "\t level = 0",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(MAnalyticsTest, TheConnectionFollowsTheNetworkManagersStatus) {
    using Bramblekit::Modules::Network::MNetwork;
    ASSERT_NE(MNetwork::Resolve(), nullptr);
    MAnalytics& analytics = *MAnalytics::Resolve();
    // Tracked while the network is still up, so this event carries connection 1 and the two after
    // the change carry 0.
    analytics.TrackAdTryShow("rewarded", "shop", true);
    Engine::Reachability::Headless().SetReachable(false);
    // The manager looks at reachability once per period, so the change shows after a whole period
    // has passed. At 60 frames a second that is the period times 60, with two frames to spare.
    game.Host().Step(int(MNetwork::CHECK_PERIOD * 60.f) + 2);
    EXPECT_EQ(MNetwork::Resolve()->Status.Value(), MNetwork::NetworkStatus::NotReachable);
    analytics.TrackAdShow("rewarded", "shop");
    analytics.TrackAdWatch("rewarded", "shop", false);
    ASSERT_EQ(Events().size(), 3u);
    EXPECT_EQ(Events()[0], (Event{"video_ads_available",
                                  {{"ad_type", std::string("rewarded")},
                                   {"placement", std::string("shop")},
                                   {"result", std::string("success")},
                                   {"connection", 1}}}));
    EXPECT_EQ(Events()[1], (Event{"video_ads_started",
                                  {{"ad_type", std::string("rewarded")},
                                   {"placement", std::string("shop")},
                                   {"result", std::string("start")},
                                   {"connection", 0}}}));
    // Unlike the other two ad events, a watched ad also carries the six level parameters, placed
    // after the connection. They show 0 games played because no round has been started here.
    AnalyticsParameters watch{{"ad_type", std::string("rewarded")},
                              {"placement", std::string("shop")},
                              {"result", std::string("canceled")},
                              {"connection", 0}};
    for (auto& parameter : LevelParameters(0)) {
        watch.push_back(parameter);
    }
    EXPECT_EQ(Events()[2], (Event{"video_ads_watch", watch}));
}

// With no network manager to ask, the connection falls back to 1. This ad also covers the
// unavailable case, whose result word is "not_available" where an available one gets "success".
TEST(MAnalyticsConnectionTest, WithoutANetworkManagerTheConnectionCountsAsUp) {
    Testing::EngineHost host;
    auto* analytics = Engine::SceneObject::Create("MAnalytics")->AddComponent<MAnalytics>(false);
    analytics->TrackAdTryShow("interstitial", "level_end", false);
    ASSERT_EQ(Engine::EventAnalytics::Headless().Events().size(), 1u);
    // The connection is the last parameter of this event, and the result stands before it at index
    // 2.
    EXPECT_EQ(Engine::EventAnalytics::Headless().Events()[0].parameters.back(),
              (std::pair<std::string, Engine::AnalyticsValue>{"connection", 1}));
    EXPECT_EQ(Engine::EventAnalytics::Headless().Events()[0].parameters[2].second,
              Engine::AnalyticsValue(std::string("not_available")));
}

TEST(AnalyticsHelperTest, ResultsHaveTheirWireWordsAndNothingElseIsAResult) {
    using Quillmoor::Analytics::RoundResults;
    EXPECT_EQ(AnalyticsHelper::Track::ParseResult(RoundResults::Win), "win");
    EXPECT_EQ(AnalyticsHelper::Track::ParseResult(RoundResults::Lose), "lose");
    EXPECT_EQ(AnalyticsHelper::Track::ParseResult(RoundResults::Leave), "leaveToMenu");
    // The value 3 is none of the three results, so it has to throw instead of sending a made-up
    // word.
    EXPECT_THROW(AnalyticsHelper::Track::ParseResult(static_cast<RoundResults>(3)), std::out_of_range);
}

} // namespace
