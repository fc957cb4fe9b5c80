#include "engine/async/AsyncScheduler.h"

#include <algorithm>

#include "engine/async/AsyncPromiseBase.h"
#include "engine/async/CancellationState.h"
#include "engine/async/ScheduledWait.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Engine {

AsyncScheduler* AsyncScheduler::_current = nullptr;

namespace {
size_t Index(FrameTiming timing) {
    return static_cast<size_t>(timing);
}
} // namespace

AsyncScheduler::AsyncScheduler() {
    _current = this;
    for (auto& list : _waits) {
        list.reserve(64);
    }
}

AsyncScheduler::~AsyncScheduler() {
    // Frames may have suspended after quit (in OnDestroy hooks); they go with the runtime.
    Shutdown();
    if (_current == this) {
        _current = nullptr;
    }
}

AsyncScheduler& AsyncScheduler::Current() {
    return _current ? *_current : Runtime::Current().Module<AsyncScheduler>();
}

void AsyncScheduler::EnsureRunning() {
    if (!_current && Runtime::Exists()) {
        Runtime::Current().Module<AsyncScheduler>();
    }
}

int64_t AsyncScheduler::StepIndex(FrameTiming timing) {
    return timing == FrameTiming::FixedUpdate ? Time::FixedStepCount() : Time::FrameCount();
}

void AsyncScheduler::Schedule(ScheduledWait& wait) {
    auto& list = _waits[Index(wait._timing)];
    wait._slot = list.size();
    wait._scheduler = this;
    list.push_back(&wait);
}

void AsyncScheduler::Unschedule(ScheduledWait& wait) {
    const size_t index = Index(wait._timing);
    auto& list = _waits[index];
    if (wait._slot < list.size() && list[wait._slot] == &wait) {
        list[wait._slot] = nullptr;
        _holes[index] = true;
    }
    wait._scheduler = nullptr;
}

size_t AsyncScheduler::WaitingCount(FrameTiming timing) const {
    const auto& list = _waits[Index(timing)];
    return size_t(std::count_if(list.begin(), list.end(), [](const ScheduledWait* wait) { return wait != nullptr; }));
}

void AsyncScheduler::WatchDeadline(const std::shared_ptr<CancellationState>& state) {
    _deadlines.push_back(state);
}

void AsyncScheduler::OnPhase(LoopPhase phase) {
    switch (phase) {
    case LoopPhase::Input:
        FireDeadlines();
        break;
    case LoopPhase::FixedUpdate:
        Tick(FrameTiming::FixedUpdate);
        break;
    case LoopPhase::Update:
        // Once a frame, frames whose owner died go first, whatever they wait on.
        AsyncPromiseBase::AbandonOrphaned();
        Tick(FrameTiming::Update);
        break;
    case LoopPhase::LateUpdate:
        Tick(FrameTiming::LateUpdate);
        break;
    default:
        break;
    }
}

void AsyncScheduler::Tick(FrameTiming timing) {
    auto& list = _waits[Index(timing)];
    // Waits scheduled by the coroutines resumed here land past `count` and wait for the next
    // tick. The vector may grow meanwhile, so it is read by index.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        ScheduledWait* wait = list[i];
        // The owner is checked before the wait's own test, which may read the owner.
        if (wait && (wait->IsOwnerDead() || wait->Poll())) {
            wait->Finish(false);
        }
    }
    Compact(timing);
}

void AsyncScheduler::Compact(FrameTiming timing) {
    const size_t index = Index(timing);
    if (!_holes[index]) {
        return;
    }
    auto& list = _waits[index];
    size_t write = 0;
    for (ScheduledWait* wait : list) {
        if (wait) {
            wait->_slot = write;
            list[write++] = wait;
        }
    }
    list.resize(write);
    _holes[index] = false;
}

void AsyncScheduler::FireDeadlines() {
    if (_deadlines.empty()) {
        return;
    }
    const double now = Time::RealtimeSinceStartup();
    // Cancelling runs continuations, which may watch new deadlines: walk a snapshot.
    std::vector<std::shared_ptr<CancellationState>> due;
    std::erase_if(_deadlines, [&](const std::weak_ptr<CancellationState>& weak) {
        auto state = weak.lock();
        if (!state || state->IsCanceled()) {
            return true;
        }
        if (state->Deadline() <= now) {
            due.push_back(std::move(state));
            return true;
        }
        return false;
    });
    // Every deadline that has passed counts as passed before any continuation runs: work
    // resumed by one time-out cannot beat another time-out of the same moment.
    std::vector<std::shared_ptr<CancellationState>> marked;
    for (auto& state : due) {
        state->Unwatch();
        if (state->MarkCanceled()) {
            marked.push_back(state);
        }
    }
    for (auto& state : marked) {
        state->NotifyListeners();
    }
}

void AsyncScheduler::OnQuit() {
    Shutdown();
}

void AsyncScheduler::Shutdown() {
    AsyncPromiseBase::DestroyAllSuspended();
    for (auto& weak : _deadlines) {
        if (auto state = weak.lock()) {
            state->Unwatch();
        }
    }
    _deadlines.clear();
}

} // namespace Engine
