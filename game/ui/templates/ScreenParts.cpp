/*
 * Composes the shared pieces of the screens out of UINode children and engine components. Child
 * order matters throughout: a later sibling is drawn over an earlier one, so layers are created
 * from back to front. The pop-up is put together from the dimmer, safe area, card and text
 * helpers, and both button styles start from one private builder. The opening animations need a
 * root that already has a canvas group, which UINode::Screen adds.
 */
#include "game/ui/templates/ScreenParts.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UniformRadiusModifier.h"

#include "game/ui/UIAFade.h"
#include "game/ui/UIAScale.h"
#include "game/ui/UISafeArea.h"

namespace Quillmoor::UI::Templates {

namespace {

constexpr float CARD_WIDTH = 920.f;
constexpr float CARD_RADIUS = 48.f;
// 24 narrower than the card on each side, as 920 - 872 = 48.
constexpr glm::vec2 POP_UP_TITLE{872.f, 150.f};
constexpr float PANEL_START_SCALE = 0.9f;
constexpr float PANEL_SCALE_SECONDS = 0.25f;
constexpr float PANEL_FADE_SECONDS = 0.2f;
constexpr Engine::Color CARD_COLOR{1.f, 1.f, 1.f, 0.94f};
constexpr Engine::Color DIMMER_COLOR{0.f, 0.f, 0.f, 0.45f};
constexpr Engine::Color SECONDARY_PLATE{1.f, 1.f, 1.f, 0.95f};
constexpr Engine::Color SECONDARY_SHADOW{200.f / 255.f, 210.f / 255.f, 225.f / 255.f};

// The new child is stretched over `parent`, so the plate takes its size from that node and follows
// it when it is placed again.
Engine::Image* Plate(const UINode& parent, std::string name, float radius) {
    const UINode plate = parent.Child(std::move(name));
    plate.Add<Engine::UniformRadiusModifier>()->SetRadius(radius);
    auto* image = plate.Add<Engine::Image>();
    image->SetRounded(true);
    return image;
}

} // namespace

UINode ScreenParts::SafeArea(const UINode& screen) {
    UINode area = screen.Child("SafeArea");
    area.Add<UISafeArea>();
    return area;
}

void ScreenParts::Dimmer(const UINode& parent) {
    auto* image = parent.Child("Dimmer").Add<Engine::Image>();
    image->SetColor(DIMMER_COLOR);
    image->SetRaycastTarget(false);
}

UINode ScreenParts::TitledPopUp(const UINode& screen, float cardHeight, std::string title, float titleTop) {
    Dimmer(screen);
    // A clear picture that is left as a raycast target, which the dimmer is not. It must be made
    // before the card, or it would lie over the card's buttons and take their taps too.
    screen.Child("TapBlocker").Add<Engine::Image>()->SetColor(Engine::Color::Clear());
    const UINode card = Card(SafeArea(screen), cardHeight);
    UINode titleNode = card.Child("Title");
    titleNode.Place(UINode::Anchor::TopCenter, POP_UP_TITLE, {0.f, -titleTop});
    Text(titleNode, std::move(title), LEVEL_SIZE, DARK_TEXT)->SetShadow(false);
    return card;
}

UINode ScreenParts::Card(const UINode& parent, float height, glm::vec2 offset) {
    UINode card = parent.Child("Card");
    card.Place(UINode::Anchor::Center, {CARD_WIDTH, height}, offset);
    Engine::Image* plate = Plate(card, "Plate", CARD_RADIUS);
    plate->SetColor(CARD_COLOR);
    plate->SetRaycastTarget(false);
    return card;
}

// The shadow follows from red and green alone: DARK_TEXT has about 0.12 and 0.16 and gets none,
// while white gets one. A colour that is strong only in blue counts as dark. Callers that want
// otherwise call SetShadow on the returned label.
Engine::Label* ScreenParts::Text(const UINode& node, std::string text, float size, Engine::Color color) {
    auto* label = node.Add<Engine::Label>();
    label->SetText(std::move(text));
    label->SetFontSize(size);
    label->SetColor(color);
    // Dark text sits on light plates; light text on the world needs its shadow.
    label->SetShadow(color.r > 0.5f || color.g > 0.5f);
    return label;
}

Bramblekit::Utilities::PIButton* ScreenParts::Primary(const UINode& node, std::string label) {
    return Button(node, std::move(label), BUTTON_SIZE);
}

// Restyles the common button after it is built; the label stays dark as in the primary style, and
// just its size is the caller's choice.
Bramblekit::Utilities::PIButton* ScreenParts::Secondary(const UINode& node, std::string label, float labelSize) {
    Bramblekit::Utilities::PIButton* button = Button(node, std::move(label), labelSize);
    button->SetButtonColor(SECONDARY_PLATE);
    button->SetShadowType(Bramblekit::Utilities::PIButton::TypeOfShadow::CustomColor);
    button->SetInteractableShadowColor(SECONDARY_SHADOW);
    return button;
}

Bramblekit::Utilities::PIButton* ScreenParts::Button(const UINode& node, std::string label, float labelSize) {
    // The shadow comes first so that the main plate is drawn over it. Both start with square
    // corners; a caller can change the rounding through the button, as the settings rows do.
    Engine::Image* shadow = Plate(node, "Shadow", 0.f);
    Engine::Image* main = Plate(node, "Main", 0.f);
    // The label hangs under the main plate and not under the button's node. Its name is part of
    // the contract: the settings rows look up "Label" to move it.
    Text(UINode(main->GetSceneObject()).Child("Label"), std::move(label), labelSize, DARK_TEXT);
    auto* button = node.Add<Bramblekit::Utilities::PIButton>();
    // Both plates are assigned before UpdateView, so that call finds them in place.
    button->ShadowPartPI = Engine::Ref<Engine::Image>(shadow);
    button->MainPartPI = Engine::Ref<Engine::Image>(main);
    button->UpdateView();
    return button;
}

void ScreenParts::PanelOpening(Bramblekit::Core::UI::UIEntity& entity, const UINode& root, const UINode& content) {
    // The scale works on `content` alone, so a dimmer outside it keeps its full size, while the
    // fade covers everything under `root`.
    auto* scale = root.Add<UIAScale>(&content.Object(), PANEL_START_SCALE, 1.f, PANEL_SCALE_SECONDS);
    auto* fade = root.Add<UIAFade>(root.Object().GetComponent<Engine::CanvasGroup>(), 0.f, 1.f, PANEL_FADE_SECONDS);
    entity.SetOpenAnimations({{Engine::Ref<Bramblekit::Core::UI::UIAnimation>(scale)},
                              {Engine::Ref<Bramblekit::Core::UI::UIAnimation>(fade)}});
}

} // namespace Quillmoor::UI::Templates
