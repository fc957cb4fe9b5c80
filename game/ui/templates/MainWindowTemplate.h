// The main menu's template: the level behind the menu blurred over the whole screen, the game's
// name large in the upper third with a line under it, and the PLAY button 640 x 200 centred at
// 26 % of the height from the bottom with the LEVELS button 520 x 150 under it. The level, money
// and settings panels come with it.
#pragma once

#include "engine/core/Template.h"

namespace Quillmoor::UI::Templates {

class MainWindowTemplate {
public:
    static constexpr const char* NAME = "UIWMain";
    static constexpr const char* TITLE = "QUILLMOOR";
    static constexpr const char* TAGLINE = "ROLL THE CUBES, OPEN THE PATH";
    /// Builds the window; `useBlur` cleared leaves the blur layer off.
    static Engine::Template Make(bool useBlur = true, const char* name = NAME);
};

} // namespace Quillmoor::UI::Templates
