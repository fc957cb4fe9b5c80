// The measures of the top bar and the settings, in reference pixels of the 1080 x 1920 canvas,
// and the few colours they add to the screens' common parts: the "off" icon tint, the pill and
// the blur over the level behind a menu.
#pragma once

#include "engine/render/Color.h"

namespace Quillmoor::UI::Templates {

class UIStyle {
public:
    static constexpr Engine::Color PILL{1.f, 1.f, 1.f, 0.94f};
    /// Icons of settings that are off: readable on a light plate, clearly not the dark "on".
    static constexpr Engine::Color ICON_OFF{138.f / 255.f, 148.f / 255.f, 162.f / 255.f};
    /// The blur's tint: a touch of the dark text colour, so white titles keep their contrast
    /// over a bright level.
    static constexpr Engine::Color BLUR_TINT{30.f / 255.f, 42.f / 255.f, 58.f / 255.f, 0.28f};
    static constexpr float BLUR_SIZE = 24.f;

    /// The smallest touch target, and the size of the top bar's items.
    static constexpr float TOUCH = 140.f;
    /// The top bar's items: their top edge below the safe area's top, their side margin.
    static constexpr float TOP_BAR_TOP = 80.f;
    static constexpr float SIDE_MARGIN = 40.f;
    static constexpr float ICON = 96.f;
};

} // namespace Quillmoor::UI::Templates
