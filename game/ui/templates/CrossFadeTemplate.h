// The cross-fade transition's template: a full-screen transparent blocker that keeps input off
// the windows while they fade, under the transition with its default timing.
#pragma once

#include "engine/core/Template.h"

namespace Quillmoor::UI::Templates {

class CrossFadeTemplate {
public:
    static constexpr const char* NAME = "UITCrossFade";
    static Engine::Template Make();
};

} // namespace Quillmoor::UI::Templates
