/*
 * Checks which blocks the pool hands out again by comparing addresses: a freed block goes to the
 * next request of its own size class and to no other. Each block is freed with the size it was
 * allocated with.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "engine/reactive/RoutineFramePool.h"

namespace {

using Engine::RoutineFramePool;

TEST(RoutineFramePoolTest, AFreedBlockServesTheNextFrameOfItsSizeClass) {
    void* first = RoutineFramePool::Allocate(100);
    std::memset(first, 0xAB, 100);
    RoutineFramePool::Free(first, 100);
    // With a 64-byte grain, 100 and 120 both round up to 128, so they share a class.
    void* again = RoutineFramePool::Allocate(120); // the same 64-byte grain class
    EXPECT_EQ(again, first);
    void* other = RoutineFramePool::Allocate(100); // nothing freed in the class now
    EXPECT_NE(other, again);
    RoutineFramePool::Free(other, 100);
    RoutineFramePool::Free(again, 120);
}

TEST(RoutineFramePoolTest, BlocksOfOtherClassesAreNotHandedOut) {
    void* small = RoutineFramePool::Allocate(40);
    RoutineFramePool::Free(small, 40);
    // One byte over the limit tests a request too large for pooling.
    void* large = RoutineFramePool::Allocate(RoutineFramePool::LARGEST_POOLED + 1);
    void* medium = RoutineFramePool::Allocate(500);
    EXPECT_NE(large, small);
    EXPECT_NE(medium, small);
    std::memset(medium, 0, 500);
    RoutineFramePool::Free(medium, 500);
    RoutineFramePool::Free(large, RoutineFramePool::LARGEST_POOLED + 1);
}

} // namespace
