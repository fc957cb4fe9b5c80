// A standard allocator on the routine frame pool, for the other memory a started routine needs
// (its running state and its stack of nested routines): routines started all through play then
// reuse what ended routines gave back, as their coroutine frames do.
#pragma once

#include <cstddef>

#include "engine/reactive/RoutineFramePool.h"

namespace Engine {

template <class T> class RoutinePoolAllocator {
public:
    using value_type = T;

    RoutinePoolAllocator() = default;
    template <class U> RoutinePoolAllocator(const RoutinePoolAllocator<U>& /*other*/) noexcept {}

    T* allocate(size_t count) { return static_cast<T*>(RoutineFramePool::Allocate(count * sizeof(T))); }
    void deallocate(T* block, size_t count) noexcept { RoutineFramePool::Free(block, count * sizeof(T)); }

    template <class U> bool operator==(const RoutinePoolAllocator<U>& /*other*/) const noexcept { return true; }
};

} // namespace Engine
