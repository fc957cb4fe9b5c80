// The fixed order of the runtime modules inside each frame phase. Every module names its slot;
// for each phase the runtime calls the slots listed for it below, top to bottom, whichever module
// was created first. At quit the modules are told in slot order.
#pragma once

#include <array>
#include <cstddef>

#include "engine/core/LoopPhase.h"

namespace Engine {

class PhaseTable {
public:
    /// Which module fills a place in the table. At quit the order here holds: suspended tasks are
    /// destroyed before the frame routines that may be waiting on them are stopped.
    enum class Slot {
        TaskScheduler, // wall-clock deadlines; task continuations at each timing
        EventSystem,   // pointer dispatch
        FrameRoutines, // frame routines of components and ownerless ones
        FrameStreams,  // the every-frame signals
        Physics,       // body motion and trigger detection
        UiFrame,       // the UI's draw order, rebuilt on demand; takes part in no phase
        Render,        // drawing (backends only)
        Count,
    };

    struct Row {
        LoopPhase phase;
        Slot slot;
    };

    // Input: deadlines first, then the pointer. The frame's wall-clock time is the moment it
    // began, and the input queued since the last frame counts as arriving at that moment; a
    // deadline that had passed by then is therefore older than the press, so its cancellation is
    // what the press handlers see. A deadline a handler sets itself always waits at least until
    // the next frame.
    // Update, FixedUpdate, LateUpdate: task continuations, then frame routines, then the frame
    // streams, so a routine or a stream subscriber sees what the tasks resumed this tick did.
    // PhysicsStep runs after FixedUpdate's ticks; Render comes last.
    static constexpr std::array ROWS = {
        Row{LoopPhase::Input, Slot::TaskScheduler},       Row{LoopPhase::Input, Slot::EventSystem},
        Row{LoopPhase::FixedUpdate, Slot::TaskScheduler}, Row{LoopPhase::FixedUpdate, Slot::FrameRoutines},
        Row{LoopPhase::FixedUpdate, Slot::FrameStreams},  Row{LoopPhase::PhysicsStep, Slot::Physics},
        Row{LoopPhase::Update, Slot::TaskScheduler},      Row{LoopPhase::Update, Slot::FrameRoutines},
        Row{LoopPhase::Update, Slot::FrameStreams},       Row{LoopPhase::LateUpdate, Slot::TaskScheduler},
        Row{LoopPhase::LateUpdate, Slot::FrameStreams},   Row{LoopPhase::Render, Slot::Render},
    };

    static constexpr size_t SLOT_COUNT = static_cast<size_t>(Slot::Count);
    static constexpr size_t Index(Slot slot) { return static_cast<size_t>(slot); }
};

} // namespace Engine
