/*
 * Builds the quit pop-up from the shared titled card, hangs the two answers from the card's bottom
 * edge and hands both buttons to UIPQuit. The panel component goes on the screen root once its
 * parts are wired, and the opening animations are then attached to that component.
 */
#include "game/ui/templates/QuitTemplate.h"

#include "game/ui/UIPQuit.h"
#include "game/ui/templates/ScreenParts.h"

namespace Quillmoor::UI::Templates {

namespace {

constexpr float CARD_HEIGHT = 560.f;
// Half of 380 is 190, so each answer spans 30 to 410 from the centre line, inside the card's half
// width of 460.
constexpr glm::vec2 ANSWER{380.f, 200.f};
// Each answer's centre from the card's centre line; the two leave a 60 px gap between them.
constexpr float ANSWER_SIDE = 220.f;
// Measured to the answers' bottom edge: with 200 of height they reach 280, which leaves 40 under
// the title's box.
constexpr float ANSWER_FROM_BOTTOM = 80.f;

} // namespace

Engine::Template QuitTemplate::Make() {
    return Engine::Template(
        NAME,
        [](Engine::SceneObject& root) {
            const UINode screen = UINode::Screen(root);
            const UINode card = ScreenParts::TitledPopUp(screen, CARD_HEIGHT, "QUIT GAME?", 90.f);
            UIPQuit::Parts parts;
            UINode yes = card.Child("YesButton");
            yes.Place(UINode::Anchor::BottomCenter, ANSWER, {-ANSWER_SIDE, ANSWER_FROM_BOTTOM});
            parts.yesButton = Engine::Ref<Engine::Button>(ScreenParts::Secondary(yes, "YES", ScreenParts::BUTTON_SIZE));
            UINode no = card.Child("NoButton");
            no.Place(UINode::Anchor::BottomCenter, ANSWER, {ANSWER_SIDE, ANSWER_FROM_BOTTOM});
            parts.noButton = Engine::Ref<Engine::Button>(ScreenParts::Primary(no, "NO"));
            auto* panel = screen.Add<UIPQuit>(std::move(parts));
            ScreenParts::PanelOpening(*panel, screen, card);
        },
        true);
}

} // namespace Quillmoor::UI::Templates
