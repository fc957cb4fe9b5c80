// Where game code finds the debug options panel of this run: the headless one, which counts what
// it was asked, until a backend installs its own, and afresh in every new runtime.
#pragma once

#include "engine/services/HeadlessDebugPanel.h"
#include "engine/services/IDebugPanel.h"
#include "engine/services/ServiceSlot.h"

namespace Engine {

using DebugPanel = ServiceSlot<IDebugPanel, HeadlessDebugPanel>;

} // namespace Engine
