// The UI sample drawn over the renderer's showcase scene (`quillmoor --ui-showcase`): a blurred
// card over the world with the level label and a round-progress bar filled to 40 %, and the
// rounded PLAY button with its shadow, on a canvas scaled from the 1080 x 1920 reference. The
// rectangles are in reference units from the canvas's lower-left corner, for tests to find them.
#pragma once

#include "engine/core/Rect.h"
#include "engine/render/Color.h"

namespace Quillmoor::UI {

class UiShowcase {
public:
    /// Builds the canvas into the active scene of the running runtime.
    static void Build();

    static constexpr Engine::Rect CARD{80.f, 680.f, 920.f, 480.f};
    static constexpr float CARD_RADIUS = 48.f;
    static constexpr float CARD_BLUR = 40.f;
    /// Inside the card.
    static constexpr Engine::Rect LEVEL_LABEL{104.f, 980.f, 872.f, 140.f};
    static constexpr Engine::Rect BAR{180.f, 780.f, 720.f, 64.f};
    static constexpr float BAR_FILL = 0.4f;
    static constexpr Engine::Rect BUTTON{220.f, 400.f, 640.f, 200.f};

    static constexpr Engine::Color DARK_TEXT{30.f / 255.f, 42.f / 255.f, 58.f / 255.f};
    static constexpr Engine::Color CARD_TINT{1.f, 1.f, 1.f, 0.4f};
    static constexpr Engine::Color BAR_TRACK{200.f / 255.f, 210.f / 255.f, 225.f / 255.f};
    static constexpr Engine::Color BAR_FILL_COLOR{164.f / 255.f, 225.f / 255.f, 0.f};
};

} // namespace Quillmoor::UI
