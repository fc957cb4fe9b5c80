#include "game/ui/templates/GameplayTemplate.h"

#include "game/ui/UIPRoundProgress.h"
#include "game/ui/UIWGameplay.h"
#include "game/ui/templates/ScreenParts.h"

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
            auto* button = ScreenParts::Secondary(reset, "RESET", ScreenParts::SMALL_SIZE);
            button->SetButtonRoundness(1.f);
            auto* window = screen.Add<UIWGameplay>(Engine::Ref<Engine::Button>(button));
            window->SetAccompanyingPanels<UIPRoundProgress>();
        },
        true);
}

} // namespace Quillmoor::UI::Templates
