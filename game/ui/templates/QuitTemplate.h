// The quit question's template: a dimmed menu that takes every tap, under a small centred card
// asking "QUIT GAME?", with YES as a secondary button on the left and NO as the primary one on the
// right.
#pragma once

#include "engine/core/Template.h"

namespace Quillmoor::UI::Templates {

class QuitTemplate {
public:
    static constexpr const char* NAME = "UIPQuit";
    static Engine::Template Make();
};

} // namespace Quillmoor::UI::Templates
