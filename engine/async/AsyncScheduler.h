// The runtime module that resumes waiting task coroutines at the Update, FixedUpdate and
// LateUpdate timings of the frame, fires wall-clock cancellation deadlines at the start of each
// frame, abandons the unfinished frames of dead owners once a frame (before the Update tick), and
// at quit destroys every task frame that is still suspended.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/FrameTiming.h"
#include "engine/core/RuntimeModule.h"

namespace Engine {

class CancellationState;
class ScheduledWait;

class AsyncScheduler final : public RuntimeModule {
public:
    AsyncScheduler();
    ~AsyncScheduler() override;

    /// The running runtime's scheduler, created on first use.
    static AsyncScheduler& Current();
    /// Creates the scheduler if a runtime runs and it does not exist yet.
    static void EnsureRunning();

    /// The step a timing is at: the frame number for Update and LateUpdate, the physics step
    /// number for FixedUpdate. A wait ignores the step it was scheduled in.
    static int64_t StepIndex(FrameTiming timing);

    void Schedule(ScheduledWait& wait);
    void Unschedule(ScheduledWait& wait);
    void WatchDeadline(const std::shared_ptr<CancellationState>& state);
    size_t WaitingCount(FrameTiming timing) const;

    PhaseTable::Slot Slot() const override { return PhaseTable::Slot::TaskScheduler; }

    void OnPhase(LoopPhase phase) override;
    void OnQuit() override;

private:
    void Tick(FrameTiming timing);
    void Compact(FrameTiming timing);
    void FireDeadlines();
    void Shutdown();

    static AsyncScheduler* _current;
    std::array<std::vector<ScheduledWait*>, 3> _waits;
    std::array<bool, 3> _holes{};
    std::vector<std::weak_ptr<CancellationState>> _deadlines;
};

} // namespace Engine
