// The in-game debug options panel for testers, as the game sees it. The desktop backend draws it;
// the headless one only records what was asked of it.
#pragma once

#include <vector>

#include "engine/services/DebugOption.h"

namespace Engine {

class IDebugPanel {
public:
    virtual ~IDebugPanel() = default;

    /// Sets the panel up so testers can open it. Called once at start-up, and only in builds
    /// that enable it.
    virtual void Initialize() = 0;
    /// The entries the panel lists, in order; replaces any given before. The game hands them
    /// over at start-up whether or not the panel is initialised.
    virtual void SetOptions(std::vector<DebugOption> options) = 0;
};

} // namespace Engine
