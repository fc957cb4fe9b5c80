// A key pressed through the headless engine's host as a keyboard presses it: down for one frame
// of its own, then up, with a modifier held around it when given.
#pragma once

#include <optional>

#include "engine/core/Key.h"

#include "tests/support/EngineHost.h"

namespace Testing {

class KeyPress {
public:
    /// Presses `key` (inside `held`, when given) for one frame of `host` and releases both.
    static void Make(EngineHost& host, Engine::Key key, std::optional<Engine::Key> held = std::nullopt);
};

} // namespace Testing
