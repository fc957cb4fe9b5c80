#include <gtest/gtest.h>

#include "game/utilities/GridBitboard.h"

namespace {

using Quillmoor::Utilities::GridBitboard;

// Grows one cell of a w x h grid laid out with stride w + 1 and lists the real cells reached.
template <int Words> std::vector<int> Around(int width, int height, int x, int y) {
    const int stride = width + 1;
    const auto grown = GridBitboard<Words>::Bit(y * stride + x).Grown(stride);
    std::vector<int> cells;
    for (int cy = 0; cy < height; ++cy) {
        for (int cx = 0; cx < width; ++cx) {
            if (grown.Test(cy * stride + cx)) {
                cells.push_back(cy * width + cx);
            }
        }
    }
    return cells;
}

TEST(GridBitboardTest, GrowingReachesTheFourNeighboursWithoutWrapping) {
    // 5 x 4 in one word; 16 x 16 in five words, where rows cross word boundaries.
    EXPECT_EQ(Around<1>(5, 4, 2, 1), (std::vector<int>{2, 6, 7, 8, 12}));
    EXPECT_EQ(Around<1>(5, 4, 4, 1), (std::vector<int>{4, 8, 9, 14})) << "the right edge does not wrap";
    EXPECT_EQ(Around<1>(5, 4, 0, 2), (std::vector<int>{5, 10, 11, 15})) << "the left edge does not wrap";
    EXPECT_EQ(Around<5>(16, 16, 12, 3), (std::vector<int>{44, 59, 60, 61, 76})) << "row 3 spans words 0 and 1";
    EXPECT_EQ(Around<5>(16, 16, 15, 15), (std::vector<int>{239, 254, 255}));
    EXPECT_EQ(Around<5>(16, 16, 0, 0), (std::vector<int>{0, 1, 16}));
}

TEST(GridBitboardTest, SetOperations) {
    using Board = GridBitboard<5>;
    const Board a = Board::Bit(3) | Board::Bit(130);
    const Board b = Board::Bit(130) | Board::Bit(260);
    EXPECT_TRUE((a & b).Test(130));
    EXPECT_FALSE((a & b).Test(3));
    EXPECT_FALSE((a & ~b).Test(130));
    EXPECT_TRUE((a & ~b).Test(3));
    EXPECT_FALSE((a & Board::Bit(260)).Any());
    EXPECT_EQ(a | b, b | a);
}

} // namespace
