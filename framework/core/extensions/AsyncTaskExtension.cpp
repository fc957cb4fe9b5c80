/*
 * Turns a frame routine, or a group of tasks, into one awaitable task. Both go through a
 * completion source that several parties may try to settle: the first attempt decides the outcome
 * and later ones change nothing.
 */
#include "framework/core/extensions/AsyncTaskExtension.h"

#include <exception>
#include <memory>

#include "engine/async/AsyncCompletionSource.h"
#include "engine/async/CancellationRegistration.h"
#include "engine/reactive/FrameRoutineRunner.h"

namespace Bramblekit::Core::Extensions {

namespace {

// Runs `inner` to its end, then reports the end. A stopped routine never reaches the report.
Engine::FrameRoutine ReportingEnd(Engine::FrameRoutine inner, Engine::AsyncCompletionSource<> ended) {
    co_yield std::move(inner);
    ended.TrySetResult();
}

Engine::AsyncTask<> Watch(Engine::AsyncTask<> task, std::shared_ptr<size_t> remaining,
                          Engine::AsyncCompletionSource<> all) {
    try {
        co_await task;
        // With three tasks the count goes 3, 2, 1, 0, and the last to finish completes the wait. A
        // failed task skips the decrement, so 0 is then never reached.
        if (--*remaining == 0) {
            all.TrySetResult();
        }
    } catch (...) {
        all.TrySetException(std::current_exception());
    }
}

} // namespace

Engine::AsyncTask<> AsyncTaskExtension::AwaitRoutine(Engine::Component& owner, Engine::FrameRoutine routine,
                                                     Engine::CancellationToken token) {
    // Checked first, so a token that has already fired never starts the routine.
    token.ThrowIfCancellationRequested();
    Engine::AsyncCompletionSource<> ended;
    Engine::RoutineHandle handle = Engine::StartRoutine(owner, ReportingEnd(std::move(routine), ended));
    Engine::CancellationRegistration onCancel = token.Register([handle, ended]() mutable {
        handle.Stop();
        ended.TrySetCanceled();
    });
    co_await ended.Task();
}

Engine::AsyncTask<> AsyncTaskExtension::WhenAllFailFast(std::vector<Engine::AsyncTask<>> tasks) {
    // With no tasks there would be no watcher to complete the source, and the wait would never
    // end.
    if (tasks.empty()) {
        co_return;
    }
    Engine::AsyncCompletionSource<> all;
    // Holds the full count before the first watcher starts, since a task that has already finished
    // may count down within the loop.
    auto remaining = std::make_shared<size_t>(tasks.size());
    for (Engine::AsyncTask<>& task : tasks) {
        Watch(std::move(task), remaining, all).Forget();
    }
    co_await all.Task();
}

} // namespace Bramblekit::Core::Extensions
