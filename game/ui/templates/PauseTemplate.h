// The pause panel's template: a dimmed world that takes every tap, under a small centred card saying "PAUSED", with
// RESUME as the primary button and MENU as a secondary one under it.
#pragma once

#include "engine/core/Template.h"

namespace Quillmoor::UI::Templates {

class PauseTemplate {
public:
    static constexpr const char* NAME = "UIPPause";
    static Engine::Template Make();
};

} // namespace Quillmoor::UI::Templates
