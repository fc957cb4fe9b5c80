// Recycles the memory of frame routines: their coroutine frames and, through
// RoutinePoolAllocator, their running state. Routines start and end all through play (a roll, a
// fade, a wobble); their blocks come in a few sizes, so freed blocks are kept on per-size lists
// and handed out again instead of going back to the heap. One pool per thread.
#pragma once

#include <array>
#include <cstddef>

namespace Engine {

class RoutineFramePool {
public:
    /// Frames up to this many bytes are pooled; larger ones go straight to the heap.
    static constexpr size_t LARGEST_POOLED = 4096;
    static constexpr size_t GRAIN = 64;

    static void* Allocate(size_t bytes);
    static void Free(void* block, size_t bytes) noexcept;

    RoutineFramePool() = default;
    RoutineFramePool(const RoutineFramePool&) = delete;
    RoutineFramePool& operator=(const RoutineFramePool&) = delete;
    ~RoutineFramePool();

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    static RoutineFramePool& ThisThread();
    static size_t SizeClass(size_t bytes) { return (bytes + GRAIN - 1) / GRAIN; }

    std::array<FreeBlock*, LARGEST_POOLED / GRAIN + 1> _free{};
};

} // namespace Engine
