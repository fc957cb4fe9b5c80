/*
 * Checks the integer pair used for grid cells: conversion between cells and slot numbers, bounds,
 * arithmetic and text.
 */
#include <gtest/gtest.h>

#include "framework/utilities/Int2.h"

namespace {

using Bramblekit::Utilities::Int2;

TEST(Int2Test, SlotsAndCellsOfAFourByThreeGrid) {
    const Int2 size{4, 3};
    // Slots run row by row, so cell (3, 2) in rows of four is 2 * 4 + 3 = 11, and slot 5 is one
    // full row plus one: (1, 1).
    EXPECT_EQ(Int2(3, 2).ToInt(size), 11);
    EXPECT_EQ(Int2::FromInt(5, size), Int2(1, 1));
    EXPECT_EQ(size.GetAmount(), 12);
    for (int slot = 0; slot < size.GetAmount(); ++slot) {
        EXPECT_EQ(Int2::FromInt(slot, size).ToInt(size), slot);
    }
}

TEST(Int2Test, Bounds) {
    const Int2 size{4, 3};
    const struct {
        Int2 cell;
        bool inside;
    } cases[] = {{{0, 0}, true},  {{3, 2}, true},   {{4, 0}, false}, {{-1, 0}, false},
                 {{0, 3}, false}, {{0, -1}, false}, {{2, 1}, true}};
    // The size itself is outside: x may reach 3 and y may reach 2, and negative coordinates fail
    // on either axis.
    for (const auto& c : cases) {
        EXPECT_EQ(c.cell.CheckIfInBounds(size), c.inside) << c.cell.x << "," << c.cell.y;
    }
}

TEST(Int2Test, ArithmeticConversionsAndText) {
    EXPECT_EQ(Int2(1, 2) + Int2::left, Int2(0, 2));
    EXPECT_EQ(-Int2(1, 2), Int2(-1, -2));
    EXPECT_EQ(Int2(5, 5) - Int2::one, Int2(4, 4));
    EXPECT_TRUE(Int2(2, 3) == Int2(2, 3));
    EXPECT_TRUE(Int2(2, 3) != Int2(3, 2));
    // Conversion cuts the fraction off towards zero; rounding down would give -2 for y.
    EXPECT_EQ(Int2(glm::vec2(1.9f, -1.9f)), Int2(1, -1));
    // The pair's second number becomes z, and height stays 0.
    EXPECT_EQ(Int2(2, 5).ToXZVector(), glm::vec3(2.f, 0.f, 5.f));
    EXPECT_EQ(Int2::up + Int2::down + Int2::right + Int2::left, Int2::zero);
    EXPECT_EQ(Int2(3, -4).ToString(), "(<color=red><b>3</b></color>:<color=#00db03><b>-4</b></color>)");
}

} // namespace
