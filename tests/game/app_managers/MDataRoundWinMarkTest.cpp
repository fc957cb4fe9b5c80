// The mark of a reported win on the round in progress: made only on a kept round and on disk as
// soon as it is made, it speaks for that round as it stands; a round written again or deleted is
// no longer marked, and a mark left without its round marks nothing.
#include <string>

#include <gtest/gtest.h>

#include "engine/data/Preferences.h"

#include "game/app_managers/MData.h"

#include "tests/support/game/MDataOnDiskTest.h"

namespace {

using Quillmoor::AppManagers::MData;

class MDataRoundWinMarkTest : public ::Testing::MDataOnDiskTest {
protected:
    /// The mark as another reader of the file finds it; "(none)" when absent.
    std::string MarkOnDisk() const { return OnDisk().GetString(MData::ROUND_WIN_REPORTED_KEY, "(none)"); }
};

TEST_F(MDataRoundWinMarkTest, AMarkHoldsForItsRoundAsKeptUntilTheRoundIsWrittenAgainOrDeleted) {
    data->MarkRoundWinReported();
    EXPECT_FALSE(data->RoundWinReported()) << "no round kept, nothing to mark";
    EXPECT_EQ(MarkOnDisk(), "(none)");

    const std::string round = "round 1\nlevel L\nwalk 0 0 0 0 1 0 0 0 11\n";
    data->KeepRoundInProgress(round);
    EXPECT_FALSE(data->RoundWinReported());
    data->MarkRoundWinReported();
    EXPECT_TRUE(data->RoundWinReported());
    EXPECT_EQ(MarkOnDisk(), round) << "on disk at once: a kill right after the win keeps it";

    data->KeepRoundInProgress("round 1\nlevel L\nnow 0 0 0 0 1 0 0 0 11\n");
    EXPECT_FALSE(data->RoundWinReported()) << "the round played on";
    EXPECT_EQ(MarkOnDisk(), "(none)");

    data->KeepRoundInProgress(round);
    EXPECT_FALSE(data->RoundWinReported()) << "the same board again is a new stand of the round, not the one won";
    data->MarkRoundWinReported();
    data->ForgetRoundInProgress();
    EXPECT_FALSE(data->RoundWinReported());
    EXPECT_EQ(MarkOnDisk(), "(none)") << "deleted with its round";

    // A mark whose round went another way (the store edited by hand) marks no later round.
    Engine::Preferences::Current().SetString(MData::ROUND_WIN_REPORTED_KEY, round);
    EXPECT_FALSE(data->RoundWinReported());
    data->KeepRoundInProgress("round 1\nlevel M\nnow 0 0 0 0 1 0 0 0 1\n");
    EXPECT_FALSE(data->RoundWinReported());
}

} // namespace
