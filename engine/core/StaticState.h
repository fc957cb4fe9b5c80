// Registry of process-wide state that must start afresh with every runtime (class-level
// registries, singleton flags). Each owner registers a reset once; a new Runtime runs them all,
// so tests never see a previous test's statics.
#pragma once

#include <functional>

namespace Engine {

class StaticState {
public:
    /// Registers `reset`; returns true so it can initialise a static flag.
    static bool OnReset(std::function<void()> reset);
    static void ResetAll();
};

} // namespace Engine
