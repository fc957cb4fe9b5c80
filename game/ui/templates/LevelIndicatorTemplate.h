// The level indicator panel's template: "LEVEL n" in the middle of the top bar, white on the
// world.
#pragma once

#include "engine/core/Template.h"

namespace Quillmoor::UI::Templates {

class LevelIndicatorTemplate {
public:
    static constexpr const char* NAME = "UIPLevelIndicator";
    static constexpr float WIDTH = 560.f;
    static Engine::Template Make();
};

} // namespace Quillmoor::UI::Templates
