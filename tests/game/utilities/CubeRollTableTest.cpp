/*
 * Compares a table of numbered cube orientations with the rotation matrices it stands for, by
 * walking every roll from upright, and checks within the table alone that each roll can be undone.
 */
#include <set>

#include <gtest/gtest.h>

#include "game/utilities/CubeOrientation.h"
#include "game/utilities/CubeRollTable.h"

namespace {

using Quillmoor::Utilities::CubeOrientation;
using Quillmoor::Utilities::CubeRollTable;

// Walks the table and the rotation matrices side by side from upright along every roll.
TEST(CubeRollTableTest, AgreesWithTheRotationsForEveryRoll) {
    const CubeRollTable& table = CubeRollTable::Get();
    // An entry means something only where known is true for the same number.
    std::vector<CubeOrientation> byNumber(CubeRollTable::ORIENTATIONS);
    std::vector<bool> known(CubeRollTable::ORIENTATIONS, false);
    byNumber[0] = CubeOrientation();
    known[0] = true;
    std::vector<int> queue{0};
    std::set<int> keys;
    // Indexed on purpose: the body appends to the queue, which would invalidate the iterators of a
    // range-based loop.
    for (size_t i = 0; i < queue.size(); ++i) {
        const int o = queue[i];
        EXPECT_EQ(table.UpFace(o), byNumber[size_t(o)].UpFace()) << o;
        keys.insert(byNumber[size_t(o)].Key());
        for (int d = 0; d < 4; ++d) {
            const int next = table.Rolled(o, d);
            ASSERT_LT(next, CubeRollTable::ORIENTATIONS);
            const CubeOrientation rolled = byNumber[size_t(o)].Rolled(CubeRollTable::DIRECTIONS[size_t(d)]);
            // The first roll to reach a number fixes its matrix orientation; each later roll that
            // lands there must produce the same one.
            if (!known[size_t(next)]) {
                known[size_t(next)] = true;
                byNumber[size_t(next)] = rolled;
                queue.push_back(next);
            }
            EXPECT_EQ(byNumber[size_t(next)], rolled) << o << " rolled " << d;
        }
    }
    // A number is queued once, so a full queue means that all of them can be reached from upright.
    EXPECT_EQ(queue.size(), size_t(CubeRollTable::ORIENTATIONS));
    EXPECT_EQ(keys.size(), size_t(CubeRollTable::ORIENTATIONS)) << "numbers name distinct orientations";
}

TEST(CubeRollTableTest, OppositeRollsUndoEachOther) {
    const CubeRollTable& table = CubeRollTable::Get();
    const int opposite[] = {1, 0, 3, 2}; // up-down, left-right
    for (int o = 0; o < CubeRollTable::ORIENTATIONS; ++o) {
        for (int d = 0; d < 4; ++d) {
            EXPECT_EQ(table.Rolled(table.Rolled(o, d), opposite[d]), o) << o << " " << d;
        }
    }
}

} // namespace
