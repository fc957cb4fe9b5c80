/*
 * Pins down which level is played for a progress number, above all once the list has run out.
 * Choose returns the index and fills in the analytics record: a level number counted from 1, the
 * loop and whether the pick was random. Past the end, the policy decides between starting over,
 * repeating an interval, drawing at random and returning the GENERATED marker. Generated levels
 * then take their seed and par from the progress as well.
 */
#include <gtest/gtest.h>

#include "game/utilities/LevelChoice.h"

#include "tests/support/EngineHost.h"

namespace {

using Bramblekit::Utilities::Int2;
using Quillmoor::DataContainers::LevelAnalyticsData;
using Quillmoor::DataContainers::OnAllCompletedChoose;
using Quillmoor::Utilities::LevelChoice;

TEST(LevelChoiceTest, PoliciesPastTheEndOfTheList) {
    const struct {
        OnAllCompletedChoose policy;
        // Both ends belong to the interval, so {4, 9} holds six levels: progress 15 gives 4 + (15
        // - 10) % 6 = 9, and progress 16 wraps to 4.
        Int2 interval;
        int progress;
        int index;
        // LoopAll counts whole passes, 25 / 10 = 2. LoopInterval is in loop 1 as soon as the list
        // ends, so progress 16 gives 1 + (16 - 10) / 6 = 2.
        int loop;
        // The interval {2, 2} leaves one level to draw, which makes the random rows predictable.
        // The last row is still inside the list, so it is not random.
        bool random;
    } cases[] = {
        {OnAllCompletedChoose::LoopAll, {0, 0}, 9, 9, 0, false},
        {OnAllCompletedChoose::LoopAll, {0, 0}, 10, 0, 1, false},
        {OnAllCompletedChoose::LoopAll, {0, 0}, 25, 5, 2, false},
        {OnAllCompletedChoose::LoopInterval, {4, 9}, 10, 4, 1, false},
        {OnAllCompletedChoose::LoopInterval, {4, 9}, 15, 9, 1, false},
        {OnAllCompletedChoose::LoopInterval, {4, 9}, 16, 4, 2, false},
        {OnAllCompletedChoose::RandomFromInterval, {2, 2}, 10, 2, 0, true},
        {OnAllCompletedChoose::RandomFromInterval, {2, 2}, 57, 2, 0, true},
        {OnAllCompletedChoose::RandomFromAll, {0, 0}, 3, 3, 0, false},
    };
    for (const auto& c : cases) {
        LevelAnalyticsData analytics;
        int k = LevelChoice::Choose(c.progress, 10, c.policy, c.interval, analytics);
        SCOPED_TRACE(testing::Message() << "policy " << int(c.policy) << " progress " << c.progress);
        EXPECT_EQ(k, c.index);
        EXPECT_EQ(analytics.LevelNumber, c.index + 1);
        EXPECT_EQ(analytics.LevelLoop, c.loop);
        EXPECT_EQ(analytics.IsRandom, c.random);
    }
}

TEST(LevelChoiceTest, RandomFromAllStaysInTheList) {
    Testing::EngineHost host; // seeds the engine's generator
    for (int progress = 10; progress < 200; ++progress) {
        LevelAnalyticsData analytics;
        int k = LevelChoice::Choose(progress, 10, OnAllCompletedChoose::RandomFromAll, {0, 0}, analytics);
        EXPECT_GE(k, 0);
        EXPECT_LT(k, 10);
        EXPECT_TRUE(analytics.IsRandom);
    }
}

TEST(LevelChoiceTest, ANegativeIndexPlaysTheFirstLevelWithAWarning) {
    Testing::EngineHost host;
    LevelAnalyticsData analytics;
    EXPECT_EQ(LevelChoice::Choose(-3, 10, OnAllCompletedChoose::LoopAll, {}, analytics), 0);
    EXPECT_EQ(analytics.LevelNumber, 1);
    // Exactly one entry in the whole log, so the warning comes alone.
    ASSERT_EQ(host.Logs().Entries().size(), 1u);
    EXPECT_EQ(host.Logs().Count(Engine::LogLevel::Warning, "level index -3 is less than 0; level 0 is played"), 1u);
}

TEST(LevelChoiceTest, GeneratedLevelsFollowTheListAndCountOnFromIt) {
    const struct {
        int progress;
        int index;
        int number;
    } cases[] = {{0, 0, 1}, {9, 9, 10}, {10, LevelChoice::GENERATED, 11}, {57, LevelChoice::GENERATED, 58}};
    for (const auto& c : cases) {
        LevelAnalyticsData analytics;
        // Filled with wrong values first, to show that Choose overwrites them and does not rely on
        // a fresh record.
        analytics.IsRandom = true;
        analytics.LevelLoop = 4;
        EXPECT_EQ(LevelChoice::Choose(c.progress, 10, OnAllCompletedChoose::Generated, {0, 0}, analytics), c.index)
            << c.progress;
        EXPECT_EQ(analytics.LevelNumber, c.number) << c.progress;
        EXPECT_FALSE(analytics.IsRandom) << c.progress;
        EXPECT_EQ(analytics.LevelLoop, 0) << c.progress;
    }
    // The seed equals the level number reported for the same progress, 10 + 1.
    EXPECT_EQ(LevelChoice::GeneratedSeed(10), 11u);
}

TEST(LevelChoiceTest, TheGeneratedParRisesSlowlyFromTheLastListedLevel) {
    // With 40 listed levels the par starts one above the last listed par and gains one every five
    // levels: progress 54 gives 16 + 1 + (54 - 40) / 5 = 19. The result is capped at
    // MAX_GENERATED_PAR, even if the last listed par is already higher.
    const struct {
        int progress;
        int lastPar;
        int par;
    } cases[] = {{40, 16, 17},
                 {44, 16, 17},
                 {45, 16, 18},
                 {54, 16, 19},
                 {10'000, 16, LevelChoice::MAX_GENERATED_PAR},
                 {40, 0, 1},
                 {40, LevelChoice::MAX_GENERATED_PAR + 3, LevelChoice::MAX_GENERATED_PAR}};
    for (const auto& c : cases) {
        EXPECT_EQ(LevelChoice::GeneratedPar(c.progress, 40, c.lastPar), c.par) << c.progress << " " << c.lastPar;
    }
}

TEST(LevelChoiceTest, BadInputFails) {
    Testing::EngineHost host;
    LevelAnalyticsData analytics;
    EXPECT_THROW(LevelChoice::Choose(0, 0, OnAllCompletedChoose::LoopAll, {}, analytics), std::out_of_range);
    // Ten levels end at index 9, so an interval up to 10 is refused. Progress 12 lies past the
    // end, where the interval comes into use.
    EXPECT_THROW(LevelChoice::Choose(12, 10, OnAllCompletedChoose::LoopInterval, {4, 10}, analytics),
                 std::invalid_argument);
}

TEST(LevelChoiceTest, EditorKeepsTheIntervalInsideTheList) {
    // The upper end is limited to the last index first, then the lower end to the range from 0 to
    // that result. So {7, 5} becomes {5, 5} and not {5, 7}.
    EXPECT_EQ(LevelChoice::ValidatedInterval({4, 20}, 10), Int2(4, 9));
    EXPECT_EQ(LevelChoice::ValidatedInterval({7, 5}, 10), Int2(5, 5));
    EXPECT_EQ(LevelChoice::ValidatedInterval({3, 0}, 10), Int2(0, 0));
    EXPECT_EQ(LevelChoice::ValidatedInterval({-2, 3}, 10), Int2(0, 3));
}

} // namespace
