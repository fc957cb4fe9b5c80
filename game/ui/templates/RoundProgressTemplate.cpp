/*
 * Lays out a fixed row of two level bubbles with a bar between them and a percentage below, then
 * gives the changing pieces (two numbers, the fill picture and the percentage) to
 * UIPRoundProgress. All of them are children of the row, so the opening scale moves them as one.
 */
#include "game/ui/templates/RoundProgressTemplate.h"

#include "engine/ui/Image.h"

#include "game/ui/UIPRoundProgress.h"
#include "game/ui/templates/ScreenParts.h"
#include "game/ui/templates/UIWidgets.h"

namespace Quillmoor::UI::Templates {

namespace {

// Counted from the safe area's top. The top bar's items end at 80 + 140 = 220, which leaves 80
// free above the row.
constexpr float ROW_TOP = 300.f;
constexpr float ROW_WIDTH = 760.f;
constexpr float BUBBLE = 140.f;
constexpr float BAR_WIDTH = 420.f;
constexpr float BAR_HEIGHT = 48.f;
constexpr Engine::Color BAR_TRACK{200.f / 255.f, 210.f / 255.f, 225.f / 255.f};

// The radius is half the side, 70 of 140, so the square plate becomes a circle. `x` is the
// bubble's centre from the row's centre.
Engine::Label* Bubble(const UINode& row, const char* name, float x) {
    UINode bubble = row.Child(name);
    bubble.Place(UINode::Anchor::Center, {BUBBLE, BUBBLE}, {x, 0.f});
    UIWidgets::Plate(bubble, ScreenParts::WIN_ACCENT, BUBBLE * 0.5f);
    return ScreenParts::Text(bubble.Child("Number"), "1", ScreenParts::BODY_SIZE, ScreenParts::DARK_TEXT);
}

} // namespace

Engine::Template RoundProgressTemplate::Make() {
    return Engine::Template(
        NAME,
        [](Engine::SceneObject& root) {
            const UINode screen = UINode::Screen(root);
            const UINode area = ScreenParts::SafeArea(screen);
            UINode row = area.Child("Progress");
            row.Place(UINode::Anchor::TopCenter, {ROW_WIDTH, BUBBLE}, {0.f, -ROW_TOP});
            UIPRoundProgress::Parts parts;
            // (760 - 140) / 2 = 310 puts the bubbles flush with the row's ends. Their inner edges
            // are then at 240 and the bar's ends at 210, a gap of 30 on each side.
            parts.currentLevelText = Engine::Ref<Engine::Label>(Bubble(row, "CurrentLevel", -(ROW_WIDTH - BUBBLE) / 2));
            parts.nextLevelText = Engine::Ref<Engine::Label>(Bubble(row, "NextLevel", (ROW_WIDTH - BUBBLE) / 2));
            UINode bar = row.Child("Bar");
            bar.Place(UINode::Anchor::Center, {BAR_WIDTH, BAR_HEIGHT});
            UIWidgets::Plate(bar.Child("Track"), BAR_TRACK, BAR_HEIGHT * 0.5f);
            // Created after the track and stretched over the same bar, so it covers the track as
            // it grows. It starts at zero to agree with the "0%" text.
            Engine::Image* fill = UIWidgets::Plate(bar.Child("Fill"), ScreenParts::WIN_ACCENT, BAR_HEIGHT * 0.5f);
            fill->SetType(Engine::Image::Type::Filled);
            fill->SetFillAmount(0.f);
            parts.fillImage = Engine::Ref<Engine::Image>(fill);
            UINode percent = row.Child("Percent");
            // The pivot is the bottom edge, so moving it down by the box's own height of 70 puts
            // the box directly beneath the row.
            percent.Place(UINode::Anchor::BottomCenter, {BAR_WIDTH, BUBBLE * 0.5f}, {0.f, -BUBBLE * 0.5f});
            parts.progressText = Engine::Ref<Engine::Label>(
                ScreenParts::Text(percent, "0%", ScreenParts::SMALL_SIZE, Engine::Color::White()));
            auto* panel = screen.Add<UIPRoundProgress>(parts);
            ScreenParts::PanelOpening(*panel, screen, row);
        },
        true);
}

} // namespace Quillmoor::UI::Templates
