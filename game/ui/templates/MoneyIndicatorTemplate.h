// The money indicator panel's template: a light pill at the right of the top bar with a coin at
// its left end and the balance in dark text.
#pragma once

#include "engine/core/Template.h"

namespace Quillmoor::UI::Templates {

class MoneyIndicatorTemplate {
public:
    static constexpr const char* NAME = "UIPMoneyIndicator";
    static constexpr float PILL_WIDTH = 300.f;
    static constexpr float PILL_HEIGHT = 104.f;
    static constexpr float COIN = 112.f;
    static Engine::Template Make();
};

} // namespace Quillmoor::UI::Templates
