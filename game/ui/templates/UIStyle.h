// The look the game's screens share, in reference pixels of the 1080 x 1920 canvas: palette, type
// sizes, the top bar and touch targets, and the panels' opening motion.
#pragma once

#include <glm/vec2.hpp>

#include "engine/render/Color.h"

namespace Quillmoor::UI::Templates {

class UIStyle {
public:
    static constexpr Engine::Color DARK_TEXT{30.f / 255.f, 42.f / 255.f, 58.f / 255.f, 1.f};
    static constexpr Engine::Color SECONDARY_PLATE{1.f, 1.f, 1.f, 0.95f};
    static constexpr Engine::Color SECONDARY_SHADOW{200.f / 255.f, 210.f / 255.f, 225.f / 255.f, 1.f};
    static constexpr Engine::Color PILL{1.f, 1.f, 1.f, 0.94f};
    /// Icons of settings that are off: still readable on a light plate, clearly not the dark "on".
    static constexpr Engine::Color ICON_OFF{138.f / 255.f, 148.f / 255.f, 162.f / 255.f, 1.f};
    /// The blur's tint over the level behind a menu: a touch of the dark text colour, so white
    /// titles keep their contrast over a bright level.
    static constexpr Engine::Color BLUR_TINT{30.f / 255.f, 42.f / 255.f, 58.f / 255.f, 0.28f};
    static constexpr float BLUR_SIZE = 24.f;

    static constexpr float TITLE_SIZE = 128.f;
    static constexpr float LEVEL_SIZE = 72.f;
    static constexpr float BUTTON_TEXT_SIZE = 64.f;
    static constexpr float BODY_SIZE = 44.f;
    static constexpr float SMALL_SIZE = 36.f;

    /// The smallest touch target, and the top bar's items.
    static constexpr float TOUCH = 140.f;
    /// The top bar: its items' top edge below the safe area's top, and their side margin.
    static constexpr float TOP_BAR_TOP = 80.f;
    static constexpr float SIDE_MARGIN = 40.f;
    static constexpr float ICON = 96.f;

    static constexpr float PANEL_SCALE_FROM = 0.9f;
    static constexpr float PANEL_SCALE_SECONDS = 0.25f;
    static constexpr float PANEL_FADE_SECONDS = 0.2f;
};

} // namespace Quillmoor::UI::Templates
