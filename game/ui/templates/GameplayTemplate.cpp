#include "game/ui/templates/GameplayTemplate.h"

#include <memory>

#include "engine/render/Sprite.h"

#include "game/ui/UIPLevelIndicator.h"
#include "game/ui/UIPMoneyIndicator.h"
#include "game/ui/UIPRoundProgress.h"
#include "game/ui/UIPSettings.h"
#include "game/ui/UIWGameplay.h"
#include "game/ui/icons/Icons.h"
#include "game/ui/templates/ScreenParts.h"
#include "game/ui/templates/UIStyle.h"
#include "game/ui/templates/UIWidgets.h"

namespace Quillmoor::UI::Templates {

namespace {

constexpr float ROUND_BUTTON = 160.f;
constexpr float ROUND_BUTTONS_LIFT = 90.f;
/// Centre to centre of two neighbouring round buttons.
constexpr float ROUND_BUTTON_PITCH = 210.f;
constexpr float MOVES_LIFT = ROUND_BUTTONS_LIFT + ROUND_BUTTON + 30.f;
constexpr glm::vec2 MOVES_SIZE{460.f, 110.f};
constexpr float NOTE_LIFT = MOVES_LIFT + MOVES_SIZE.y + 30.f;
constexpr glm::vec2 NOTE_SIZE{840.f, 120.f};

/// A round secondary button in the bottom row, `slot` pitches off the middle, carrying `icon`
/// instead of a word.
Engine::Ref<Engine::Button> RoundButton(const UINode& area, const char* name, float slot,
                                        const std::shared_ptr<Engine::Sprite>& icon) {
    UINode node = area.Child(name);
    node.Place(UINode::Anchor::BottomCenter, {ROUND_BUTTON, ROUND_BUTTON},
               {slot * ROUND_BUTTON_PITCH, ROUND_BUTTONS_LIFT});
    auto* button = ScreenParts::Secondary(node, "", ScreenParts::SMALL_SIZE);
    button->SetButtonRoundness(ROUND_BUTTON * 0.5f);
    UINode picture = UIWidgets::ContentOf(*button).Child("Icon");
    picture.Place(UINode::Anchor::Center, {UIStyle::ICON, UIStyle::ICON});
    UIWidgets::Icon(picture, icon, ScreenParts::DARK_TEXT);
    return Engine::Ref<Engine::Button>(button);
}

/// The rolls made against the par, on a pill so it reads over any part of the level.
Engine::Ref<Engine::Label> MovesText(const UINode& area) {
    UINode node = area.Child("Moves");
    node.Place(UINode::Anchor::BottomCenter, MOVES_SIZE, {0.f, MOVES_LIFT});
    UIWidgets::Plate(node, UIStyle::PILL, MOVES_SIZE.y * 0.5f);
    UINode caption = node.Child("Caption");
    caption.Place(UINode::Anchor::Center, {180.f, MOVES_SIZE.y}, {-120.f, 0.f});
    ScreenParts::Text(caption, "MOVES", ScreenParts::SMALL_SIZE, ScreenParts::DARK_TEXT)->SetShadow(false);
    UINode count = node.Child("Count");
    count.Place(UINode::Anchor::Center, {240.f, MOVES_SIZE.y}, {100.f, 0.f});
    Engine::Label* label = ScreenParts::Text(count, "0", ScreenParts::BODY_SIZE, ScreenParts::DARK_TEXT);
    label->SetShadow(false);
    return Engine::Ref<Engine::Label>(label);
}

/// The warning that the round cannot be won from here: the lose accent on a light pill, hidden
/// until a hint finds it so.
Engine::Ref<Engine::SceneObject> UnwinnableNote(const UINode& area) {
    UINode node = area.Child("Unwinnable");
    node.Place(UINode::Anchor::BottomCenter, NOTE_SIZE, {0.f, NOTE_LIFT});
    UIWidgets::Plate(node, UIStyle::PILL, NOTE_SIZE.y * 0.5f);
    UINode edge = node.Child("Accent");
    edge.Place(UINode::Anchor::Center, {24.f, NOTE_SIZE.y - 48.f}, {NOTE_SIZE.x * -0.5f + 48.f, 0.f});
    UIWidgets::Plate(edge, ScreenParts::LOSE_ACCENT, 12.f);
    ScreenParts::Text(node.Child("Text"), "NO WAY FORWARD - UNDO", ScreenParts::BODY_SIZE, ScreenParts::DARK_TEXT)
        ->SetShadow(false);
    node.Object().SetActive(false);
    return Engine::Ref<Engine::SceneObject>(&node.Object());
}

} // namespace

Engine::Template GameplayTemplate::Make() {
    return Engine::Template(
        NAME,
        [](Engine::SceneObject& root) {
            const UINode screen = UINode::Screen(root);
            const UINode area = ScreenParts::SafeArea(screen);
            UIWGameplay::Parts parts;
            parts.undoButton = RoundButton(area, "UndoButton", -1.5f, Icons::Icons::Undo());
            parts.redoButton = RoundButton(area, "RedoButton", -0.5f, Icons::Icons::Redo());
            parts.resetButton = RoundButton(area, "ResetButton", 0.5f, Icons::Icons::Reset());
            parts.hintButton = RoundButton(area, "HintButton", 1.5f, Icons::Icons::Bulb());
            parts.movesText = MovesText(area);
            parts.unwinnableNote = UnwinnableNote(area);
            auto* window = screen.Add<UIWGameplay>(std::move(parts));
            // The top bar stays while playing; the round progress sits under it.
            window->SetAccompanyingPanels<UIPSettings, UIPLevelIndicator, UIPMoneyIndicator, UIPRoundProgress>();
        },
        true);
}

} // namespace Quillmoor::UI::Templates
