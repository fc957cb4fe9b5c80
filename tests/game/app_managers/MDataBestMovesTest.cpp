// The best result per level: kept under its own key beside the key table, lowered only by a
// better win, saved at once so a kill right after the win keeps it; and the stars it is worth.
#include <optional>

#include <gtest/gtest.h>

#include "engine/data/Preferences.h"

#include "game/utilities/RoundStars.h"

#include "tests/support/game/MDataOnDiskTest.h"

namespace {

using Quillmoor::Utilities::RoundStars;

class MDataBestMovesTest : public ::Testing::MDataOnDiskTest {};

TEST_F(MDataBestMovesTest, OnlyAFirstOrBetterWinIsKeptAndEachLevelHasItsOwnKey) {
    EXPECT_EQ(data->BestMoves("Level_03"), 0);
    const struct {
        const char* level;
        int moves;
        bool kept;
        int best;
    } wins[] = {
        {"Level_03", 5, true, 5}, {"Level_03", 6, false, 5}, {"Level_03", 5, false, 5},
        {"Level_03", 2, true, 2}, {"Level_04", 9, true, 9},  {"Level_03", -1, false, 2},
    };
    for (const auto& win : wins) {
        EXPECT_EQ(data->RecordWin(win.level, win.moves), win.kept) << win.level << " " << win.moves;
        EXPECT_EQ(data->BestMoves(win.level), win.best) << win.level << " " << win.moves;
    }
    EXPECT_EQ(Engine::Preferences::Current().GetInt("BestMoves.Level_03", -1), 2);
    EXPECT_EQ(Engine::Preferences::Current().GetInt("Level", -1), 0) << "the table's keys are left as they were";
}

TEST_F(MDataBestMovesTest, ABestResultIsOnDiskAsSoonAsItIsRecorded) {
    ASSERT_TRUE(data->RecordWin("Level_07", 4));
    // Another reader of the file sees it without any further save: a kill now would keep it.
    EXPECT_EQ(OnDisk().GetInt("BestMoves.Level_07", -1), 4);
}

TEST(RoundStarsTest, ThreeWithinParTwoWithinTwiceParOneOtherwise) {
    const struct {
        int moves;
        std::optional<int> par;
        int stars;
    } cases[] = {{3, 4, 3}, {4, 4, 3}, {5, 4, 2}, {8, 4, 2}, {9, 4, 1}, {40, 4, 1}, {1, std::nullopt, 1}, {1, 0, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(RoundStars::For(c.moves, c.par), c.stars) << c.moves << " / " << c.par.value_or(-1);
    }
}

} // namespace
