// The transitions' waits on game time: some seconds of scaled time, and at least one update pass,
// so that a phase of length zero still ends on a later frame than the one it began in.
#pragma once

#include "engine/async/AsyncTask.h"

namespace Quillmoor::UI {

class UIWait {
public:
    /// Waits `seconds` of scaled time, or one update pass when it is 0 or less.
    static Engine::AsyncTask<> Scaled(float seconds);
};

} // namespace Quillmoor::UI
