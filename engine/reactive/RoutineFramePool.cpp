/*
 * Blocks are rounded up to whole grains and freed ones wait on a list per size, so Free needs the
 * byte count given to Allocate. A block joins the list of the thread that frees it.
 */
#include "engine/reactive/RoutineFramePool.h"

#include <new>
#include <utility>

namespace Engine {

RoutineFramePool& RoutineFramePool::ThisThread() {
    thread_local RoutineFramePool pool;
    return pool;
}

RoutineFramePool::~RoutineFramePool() {
    for (FreeBlock*& head : _free) {
        while (head) {
            ::operator delete(std::exchange(head, head->next));
        }
    }
}

void* RoutineFramePool::Allocate(size_t bytes) {
    if (bytes > LARGEST_POOLED) {
        return ::operator new(bytes);
    }
    // 100 bytes give class 2, a 128-byte block.
    const size_t sizeClass = SizeClass(bytes);
    FreeBlock*& head = ThisThread()._free[sizeClass];
    if (head) {
        return std::exchange(head, head->next);
    }
    return ::operator new(sizeClass* GRAIN);
}

void RoutineFramePool::Free(void* block, size_t bytes) noexcept {
    if (bytes > LARGEST_POOLED) {
        ::operator delete(block);
        return;
    }
    FreeBlock*& head = ThisThread()._free[SizeClass(bytes)];
    // The link lives in the freed block itself.
    head = new (block) FreeBlock{head};
}

} // namespace Engine
