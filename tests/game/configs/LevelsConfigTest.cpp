// The round reward: the default, one increase per started interval of progress, capped; an
// interval of zero or less never increases it, and no sum overflows.
#include <limits>

#include <gtest/gtest.h>

#include "game/configs/LevelsConfig.h"

namespace {

using Quillmoor::Configs::LevelsConfig;

constexpr int32_t MAX = std::numeric_limits<int32_t>::max();

TEST(LevelsConfigTest, TheRewardGrowsPerStartedIntervalUpToTheLimit) {
    LevelsConfig config;
    config.RoundRewardIncreaseInterval = 5;
    // The start of 50, the step of 10 and the limit of 500 are the config's own defaults. The
    // index divided by 5 is rounded up: 6 gives 2 steps, so 70; 216 gives 44 steps, so 490; 221
    // gives 45 steps, exactly 500. A negative index adds nothing.
    const struct {
        int32_t roundIndex;
        int32_t reward;
    } cases[] = {{0, 50},    {1, 60},    {5, 60},    {6, 70},      {10, 70},   {11, 80},
                 {216, 490}, {220, 490}, {221, 500}, {10000, 500}, {MAX, 500}, {-3, 50}};
    for (const auto& c : cases) {
        EXPECT_EQ(config.GetRoundReward(c.roundIndex), c.reward) << "progress " << c.roundIndex;
    }
}

TEST(LevelsConfigTest, AnIntervalOfZeroOrLessNeverIncreasesTheReward) {
    // Zero can't serve as a divisor, and a negative interval would turn the steps negative; the
    // reward has to stay at 50 for both.
    for (int32_t interval : {0, -1, -50}) {
        LevelsConfig config;
        config.RoundRewardIncreaseInterval = interval;
        for (int32_t roundIndex : {0, 1, 7, 1000}) {
            EXPECT_EQ(config.GetRoundReward(roundIndex), 50) << interval << ", progress " << roundIndex;
        }
    }
}

TEST(LevelsConfigTest, TheLimitAppliesFromTheFirstRoundAndSumsDoNotOverflow) {
    LevelsConfig config;
    config.DefaultRoundReward = 800;
    EXPECT_EQ(config.GetRoundReward(0), 500) << "the default is capped too";

    // Unbounded, the sum would be MAX + MAX * MAX, about 2 to the power of 62, far beyond 32 bits.
    config.DefaultRoundReward = MAX;
    config.RoundRewardIncreasePerInterval = MAX;
    config.RoundRewardIncreaseInterval = 1;
    config.MaxRoundReward = MAX;
    EXPECT_EQ(config.GetRoundReward(MAX), MAX);

    // Now the product is hugely negative, where the upper limit doesn't help.
    config.DefaultRoundReward = 0;
    config.RoundRewardIncreasePerInterval = -MAX;
    EXPECT_EQ(config.GetRoundReward(MAX), std::numeric_limits<int32_t>::min()) << "held at the lowest value";
}

} // namespace
