// The round-progress panel's template: the current level's bubble, the fill bar and the next
// level's bubble in a row under the top bar, the percentage under the bar.
#pragma once

#include "engine/core/Template.h"

namespace Quillmoor::UI::Templates {

class RoundProgressTemplate {
public:
    static constexpr const char* NAME = "UIPRoundProgress";
    static Engine::Template Make();
};

} // namespace Quillmoor::UI::Templates
