/*
 * Exercises a growable list of item pointers: how its capacity doubles, how a removal fills the
 * gap with the last item, and what a range-for walk sees when the list changes under it. The tests
 * fill a list with addresses of the fixture's ints and compare the pointers that remain, slot by
 * slot. Identity and position are therefore what count, and the int values play no part.
 */
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/ecs/EcsReadOnlyList.h"

namespace {

using Bramblekit::Core::ECS::EcsReadOnlyList;

std::vector<int*> Items(const EcsReadOnlyList<int>& list) {
    std::vector<int*> items;
    for (int* item : list) {
        items.push_back(item);
    }
    return items;
}

class EcsReadOnlyListTest : public ::testing::Test {
protected:
    int a = 1, b = 2, c = 3, d = 4, e = 5;
};

TEST_F(EcsReadOnlyListTest, DoublesWhenFullAndKeepsItsItems) {
    EcsReadOnlyList<int> list(4);
    for (int* item : {&a, &b, &c, &d}) {
        list.Add(item);
    }
    EXPECT_EQ(list.Capacity(), 4);
    list.Add(&e);
    EXPECT_EQ(list.Capacity(), 8);
    EXPECT_EQ(Items(list), (std::vector<int*>{&a, &b, &c, &d, &e}));
    EXPECT_EQ(EcsReadOnlyList<int>().Capacity(), EcsReadOnlyList<int>::DEFAULT_CAPACITY);
}

TEST_F(EcsReadOnlyListTest, RemoveMovesTheLastItemIntoTheGap) {
    EcsReadOnlyList<int> list(4);
    list.Add(&a);
    list.Add(&b);
    list.Add(&c);
    list.Remove(&a);
    EXPECT_EQ(Items(list), (std::vector<int*>{&c, &b}));
    list.Remove(&d); // absent
    EXPECT_EQ(list.Count(), 2);
    list.Remove(&b);
    list.Remove(&c);
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(EcsReadOnlyListTest, RemoveAtReportsTheItemMovedIntoTheSlot) {
    EcsReadOnlyList<int> list(4);
    list.Add(&a);
    list.Add(&b);
    list.Add(&c);
    EXPECT_EQ(list.RemoveAt(0), &c);
    EXPECT_EQ(list.RemoveAt(1), nullptr); // the last slot: nothing moves
    EXPECT_EQ(Items(list), (std::vector<int*>{&c}));
}

TEST_F(EcsReadOnlyListTest, RemovesOnlyTheFirstOfEqualItems) {
    EcsReadOnlyList<int> list(4);
    list.Add(&a);
    list.Add(&b);
    // The list is now a, b, a. Remove takes out one occurrence and the trailing a fills slot 0,
    // which leaves a, b; removing both would leave b alone.
    list.Add(&a);
    list.Remove(&a);
    EXPECT_EQ(Items(list), (std::vector<int*>{&a, &b}));
}

TEST_F(EcsReadOnlyListTest, ClearKeepsTheCapacity) {
    EcsReadOnlyList<int> list(2);
    list.Add(&a);
    list.Add(&b);
    // The third item does not fit a capacity of 2, so it doubles to 4, and Clear must leave it
    // there.
    list.Add(&c);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Capacity(), 4);
    EXPECT_TRUE(Items(list).empty());
}

TEST_F(EcsReadOnlyListTest, RemovingTheCurrentItemDuringAWalkSkipsTheMovedOne) {
    EcsReadOnlyList<int> list(4);
    list.Add(&a);
    list.Add(&b);
    list.Add(&c);
    std::vector<int*> seen;
    for (int* item : list) {
        seen.push_back(item);
        if (item == &a) {
            list.Remove(&a); // c moves into slot 0, which the walk has passed
        }
    }
    // After the removal the list is c, b with a count of 2. The walk goes on to slot 1, sees b and
    // ends, so c is never visited.
    EXPECT_EQ(seen, (std::vector<int*>{&a, &b}));
}

TEST_F(EcsReadOnlyListTest, WalkSeesItemsAddedDuringIt) {
    EcsReadOnlyList<int> list(1);
    list.Add(&a);
    std::vector<int*> seen;
    for (int* item : list) {
        seen.push_back(item);
        if (item == &a) {
            list.Add(&b); // grows the array under the walk
        }
    }
    // The walk finds b only if it reads the count and the array anew at each step: both changed
    // when Add outgrew the capacity of 1.
    EXPECT_EQ(seen, (std::vector<int*>{&a, &b}));
}

} // namespace
