// Starting an async task from code that cannot await it (an engine callback, a constructor).
#pragma once

#include "engine/async/AsyncTask.h"

namespace Bramblekit::Core::Extensions {

class AsyncTaskExtension {
public:
    /// Lets `source` run on without anyone waiting for it. Tasks start eagerly, so it is already
    /// running; a failure is reported by the task library as an unhandled failure.
    template <class T> static void RunParallel(Engine::AsyncTask<T> source) { source.Forget(); }
};

} // namespace Bramblekit::Core::Extensions
