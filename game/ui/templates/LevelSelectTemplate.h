// The level list's template: a dimmed world that takes every tap, under a tall centred card
// titled "LEVELS" with a page of 5 x 5 level cells (number, three stars or a lock), the page
// buttons around "1 / 2", and CLOSE under them.
#pragma once

#include "engine/core/Template.h"

namespace Quillmoor::UI::Templates {

class LevelSelectTemplate {
public:
    static constexpr const char* NAME = "UIPLevelSelect";
    static constexpr int COLUMNS = 5;
    static constexpr int ROWS = 5;
    static Engine::Template Make();
};

} // namespace Quillmoor::UI::Templates
