// Keeps a rolling cube's hidden-face marks true to its pose: after a roll, the stub toward each
// side whose face carries a path and the bottom mark when the face underneath does; while the
// cube rolls, none (the marks do not turn with it).
#pragma once

#include "game/components/CRollingCube.h"

namespace Quillmoor::Systems {

class HiddenPathMarks {
public:
    /// Shows the marks for the cube's pose now.
    static void Show(Components::CRollingCube& cube);
    static void Hide(Components::CRollingCube& cube);
};

} // namespace Quillmoor::Systems
