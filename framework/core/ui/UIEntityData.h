// One entry of the UI configuration's entity list: the entity's template, and whether it is
// created in the UI manager's first batch or later, one per frame.
#pragma once

#include "engine/core/Template.h"

namespace Bramblekit::Core::UI {

struct UIEntityData {
    /// The entity's template; null when empty. Its root carries a UIEntity, a canvas and a
    /// graphic raycaster.
    const Engine::Template* Prefab = nullptr;
    /// True: created in the manager's creation step. False: later, one per frame.
    bool LoadAtStartUp = false;
};

} // namespace Bramblekit::Core::UI
