/*
 * Runs the allocator under standard library users, allocate_shared and vector, to show that blocks
 * released by one owner serve the next and that contents survive reallocation.
 */
#include <array>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/reactive/RoutinePoolAllocator.h"

namespace {

using Engine::RoutinePoolAllocator;

struct State {
    std::array<double, 12> values{};
};

TEST(RoutinePoolAllocatorTest, AStateSharedAndReleasedLeavesItsBlockForTheNextOne) {
    const RoutinePoolAllocator<State> allocator;
    // Kept only to compare addresses after the state has died; it must not be dereferenced then.
    const State* first = nullptr;
    {
        auto state = std::allocate_shared<State>(allocator);
        std::weak_ptr<State> watcher = state; // the block outlives the object until the last weak goes
        first = state.get();
    }
    auto again = std::allocate_shared<State>(allocator);
    EXPECT_EQ(again.get(), first);
    // Again still holds the reused block, so this state must get a different one.
    auto other = std::allocate_shared<State>(allocator);
    EXPECT_NE(other.get(), again.get());
}

TEST(RoutinePoolAllocatorTest, AVectorGrowsAndShrinksThroughThePool) {
    std::vector<int, RoutinePoolAllocator<int>> values;
    for (int i = 0; i < 100; ++i) {
        values.push_back(i);
    }
    EXPECT_EQ(values[99], 99);
    values.assign(3, 7);
    // Capacity left from 100 elements may be given back here, which moves the three sevens to a
    // smaller block.
    values.shrink_to_fit();
    EXPECT_EQ(values, (std::vector<int, RoutinePoolAllocator<int>>{7, 7, 7}));
}

} // namespace
