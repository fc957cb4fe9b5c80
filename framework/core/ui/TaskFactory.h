// What a caller hands to a transition to hold the screen covered: a function that starts the
// work (a level load, say) and returns its task. The transition calls it once, at its covered
// moment, and does not reveal the next window before the task has completed.
#pragma once

#include <functional>

#include "engine/async/AsyncTask.h"

namespace Bramblekit::Core::UI {

using TaskFactory = std::function<Engine::AsyncTask<>()>;

} // namespace Bramblekit::Core::UI
