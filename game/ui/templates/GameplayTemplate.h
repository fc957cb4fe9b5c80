// The gameplay window's template: a transparent screen that leaves the board free, with the
// round-progress panel above and the round buttons (reset) in a row at the bottom.
#pragma once

#include "engine/core/Template.h"

namespace Quillmoor::UI::Templates {

class GameplayTemplate {
public:
    static constexpr const char* NAME = "UIWGameplay";
    static Engine::Template Make();
};

} // namespace Quillmoor::UI::Templates
