// Where game code finds the debug options panel of this run: the headless one until a backend
// installs its own, and afresh in every new runtime.
#pragma once

#include <memory>

#include "engine/services/IDebugPanel.h"

namespace Engine {

class DebugPanel {
public:
    static IDebugPanel& Current();
    /// Installs `panel`; null goes back to a new headless panel.
    static void SetCurrent(std::unique_ptr<IDebugPanel> panel);
};

} // namespace Engine
