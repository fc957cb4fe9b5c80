/*
 * Describes the gameplay window as a function that fills the root it is given. The reset button is
 * built first, inside the safe area, because the window component takes a reference to it. The top
 * bar and progress panels are only named by type here, for the window to bring along.
 */
#include "game/ui/templates/GameplayTemplate.h"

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
} // namespace

Engine::Template GameplayTemplate::Make() {
    return Engine::Template(
        NAME,
        [](Engine::SceneObject& root) {
            const UINode screen = UINode::Screen(root);
            const UINode area = ScreenParts::SafeArea(screen);
            UINode reset = area.Child("ResetButton");
            reset.Place(UINode::Anchor::BottomCenter, {ROUND_BUTTON, ROUND_BUTTON}, {0.f, ROUND_BUTTONS_LIFT});
            // A round secondary button carrying the reset arrow instead of a word.
            auto* button = ScreenParts::Secondary(reset, "", ScreenParts::SMALL_SIZE);
            // A radius of half the side, 80 of 160, makes the square button a circle.
            button->SetButtonRoundness(ROUND_BUTTON * 0.5f);
            // The icon goes into the button's content node, not beside the button.
            UINode icon = UIWidgets::ContentOf(*button).Child("ResetIcon");
            icon.Place(UINode::Anchor::Center, {UIStyle::ICON, UIStyle::ICON});
            UIWidgets::Icon(icon, Icons::Icons::Reset(), ScreenParts::DARK_TEXT);
            auto* window = screen.Add<UIWGameplay>(Engine::Ref<Engine::Button>(button));
            // The top bar stays while playing; the round progress sits under it.
            window->SetAccompanyingPanels<UIPSettings, UIPLevelIndicator, UIPMoneyIndicator, UIPRoundProgress>();
        },
        true);
}

} // namespace Quillmoor::UI::Templates
