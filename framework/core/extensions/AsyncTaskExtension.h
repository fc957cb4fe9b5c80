// Task helpers of the framework: starting an async task from code that cannot await it (an engine
// callback, a constructor), awaiting a frame routine as a task under a cancellation token, and
// waiting for several tasks that gives up at the first failure.
#pragma once

#include <vector>

#include "engine/async/AsyncTask.h"
#include "engine/async/CancellationToken.h"
#include "engine/core/Component.h"
#include "engine/reactive/FrameRoutine.h"

namespace Bramblekit::Core::Extensions {

class AsyncTaskExtension {
public:
    /// Lets `source` run on without anyone waiting for it. Tasks start eagerly, so it is already
    /// running; a failure is reported by the task library as an unhandled failure.
    template <class T> static void RunParallel(Engine::AsyncTask<T> source) { source.Forget(); }

    /// Starts `routine` on `owner` and completes when it ends. When `token` fires first the
    /// routine is stopped where it is and the task ends with OperationCanceled.
    static Engine::AsyncTask<> AwaitRoutine(Engine::Component& owner, Engine::FrameRoutine routine,
                                            Engine::CancellationToken token = {});

    /// Completes when every task has completed, or fails as soon as one of them fails (the
    /// others run on, detached). An empty list completes at once.
    static Engine::AsyncTask<> WhenAllFailFast(std::vector<Engine::AsyncTask<>> tasks);
};

} // namespace Bramblekit::Core::Extensions
