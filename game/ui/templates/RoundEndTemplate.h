// The round-end window's template: a dimmed world under a centred card. The win variant names the
// level, says "COMPLETE!", shows the reward with its coin, CONTINUE and a NO THANKS text button;
// the advertised variant (with GET X3) is authored but never shown. The lose variant names the
// level, says "FAILED" and offers RESTART. Confetti falls from the top after a win.
#pragma once

#include "engine/core/Template.h"

namespace Quillmoor::UI::Templates {

class RoundEndTemplate {
public:
    static constexpr const char* NAME = "UIWRoundEnd";
    static Engine::Template Make();
};

} // namespace Quillmoor::UI::Templates
