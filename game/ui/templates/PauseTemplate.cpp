/*
 * Builds the pause pop-up: a titled card with two buttons, whose references are gathered in a
 * Parts value and moved into the panel. The opening is set up last, on the finished panel and its
 * card.
 */
#include "game/ui/templates/PauseTemplate.h"

#include "game/ui/UIPPause.h"
#include "game/ui/templates/ScreenParts.h"

namespace Quillmoor::UI::Templates {

namespace {

constexpr float CARD_HEIGHT = 720.f;
constexpr glm::vec2 RESUME{640.f, 200.f};
constexpr glm::vec2 MENU{520.f, 150.f};

} // namespace

Engine::Template PauseTemplate::Make() {
    return Engine::Template(
        NAME,
        [](Engine::SceneObject& root) {
            const UINode screen = UINode::Screen(root);
            // The pop-up's sheet keeps the paused board and the round buttons under it still.
            const UINode card = ScreenParts::TitledPopUp(screen, CARD_HEIGHT, "PAUSED", 60.f);
            UIPPause::Parts parts;
            UINode resume = card.Child("ResumeButton");
            // Offsets run down from the card's top: this button fills 250 to 450 and MENU 500 to
            // 650, leaving 70 of the card's 720 below. A taller button here needs the other two
            // numbers changed as well.
            resume.Place(UINode::Anchor::TopCenter, RESUME, {0.f, -250.f});
            parts.resumeButton = Engine::Ref<Engine::Button>(ScreenParts::Primary(resume, "RESUME"));
            UINode menu = card.Child("MenuButton");
            menu.Place(UINode::Anchor::TopCenter, MENU, {0.f, -500.f});
            parts.menuButton =
                Engine::Ref<Engine::Button>(ScreenParts::Secondary(menu, "MENU", ScreenParts::BUTTON_SIZE));
            auto* panel = screen.Add<UIPPause>(std::move(parts));
            ScreenParts::PanelOpening(*panel, screen, card);
        },
        true);
}

} // namespace Quillmoor::UI::Templates
