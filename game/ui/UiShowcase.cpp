/*
 * Builds a fixed sample canvas in code: first the card with its glass, level label and progress
 * bar, then the play button. Place positions an object by a rectangle, while Plate and Text fill
 * the parent they are given, so a caller sets an area with Place and then dresses it. Pieces are
 * created from back to front: glass before label, track before fill, shadow before main plate. No
 * pointer to the result is kept or returned.
 */
#include "game/ui/UiShowcase.h"

#include "engine/core/RectTransform.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiMaterials.h"
#include "engine/ui/UniformRadiusModifier.h"

#include "framework/utilities/PIButton.h"

namespace Quillmoor::UI {

namespace {

using Engine::Rect;
using Engine::SceneObject;

// The helpers and Build each set this on what they create, so the whole sample shares one layer.
constexpr int UI_LAYER = 5;

/// A UI object covering `rect` of its parent, in reference units from the parent's lower-left.
SceneObject* Place(const char* name, Rect rect, SceneObject* parent) {
    SceneObject* object = SceneObject::CreateUI(name, parent);
    object->SetLayer(UI_LAYER);
    Engine::RectTransform& transform = *object->GetRectTransform();
    // With anchors and pivot all at the lower-left corner, the anchored position is the
    // rectangle's corner and the size delta its full size, whatever the parent measures.
    transform.SetAnchorMin(glm::vec2(0.f));
    transform.SetAnchorMax(glm::vec2(0.f));
    transform.SetPivot(glm::vec2(0.f));
    transform.SetAnchoredPosition(rect.Min());
    transform.SetSizeDelta(rect.Size());
    return object;
}

/// A rounded image stretched over `parent`.
Engine::Image* Plate(const char* name, SceneObject* parent, float radius) {
    SceneObject* object = SceneObject::CreateUI(name, parent);
    object->SetLayer(UI_LAYER);
    object->GetRectTransform()->StretchToParent();
    object->AddComponent<Engine::UniformRadiusModifier>()->SetRadius(radius);
    auto* image = object->AddComponent<Engine::Image>();
    image->SetRounded(true);
    return image;
}

// A dark label without shadow that fills its parent; its area is therefore chosen through the
// parent passed in.
Engine::Label* Text(const char* text, float size, SceneObject* parent) {
    SceneObject* object = SceneObject::CreateUI("Label", parent);
    object->SetLayer(UI_LAYER);
    object->GetRectTransform()->StretchToParent();
    auto* label = object->AddComponent<Engine::Label>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(UiShowcase::DARK_TEXT);
    label->SetShadow(false);
    return label;
}

void AddCard(SceneObject* canvas) {
    SceneObject* card = Place("Card", UiShowcase::CARD, canvas);
    Engine::Image* glass = Plate("Blur", card, UiShowcase::CARD_RADIUS);
    glass->SetMaterial(Engine::UiMaterials::Blur(UiShowcase::CARD_BLUR));
    glass->SetColor(UiShowcase::CARD_TINT);
    // The glass is only a backdrop, so it takes no pointer hits.
    glass->SetRaycastTarget(false);

    const Rect label = UiShowcase::LEVEL_LABEL;
    const Rect bar = UiShowcase::BAR;
    // The header's rectangles are in canvas units, but Place counts from the parent, so the card's
    // corner (80, 680) is subtracted: the label's (104, 980) becomes (24, 300) and the bar's (180,
    // 780) becomes (100, 100).
    const glm::vec2 origin = UiShowcase::CARD.Min();
    Text("LEVEL 5", 72.f,
         Place("Level", Rect{label.x - origin.x, label.y - origin.y, label.width, label.height}, card));
    SceneObject* track = Place("Progress", Rect{bar.x - origin.x, bar.y - origin.y, bar.width, bar.height}, card);
    // Half the height as radius gives fully round ends: 32 for a bar 64 high.
    Plate("Track", track, bar.height * 0.5f)->SetColor(UiShowcase::BAR_TRACK);
    Engine::Image* fill = Plate("Fill", track, bar.height * 0.5f);
    fill->SetColor(UiShowcase::BAR_FILL_COLOR);
    // The fill keeps the track's full width of 720, and the fill amount sets the share painted:
    // 0.4 of it is 288 units.
    fill->SetType(Engine::Image::Type::Filled);
    fill->SetFillAmount(UiShowcase::BAR_FILL);
}

void AddPlayButton(SceneObject* canvas) {
    // A direct child of the canvas, so its rectangle needs no shift.
    SceneObject* object = Place("Play", UiShowcase::BUTTON, canvas);
    Engine::Image* shadow = Plate("Shadow", object, 0.f);
    Engine::Image* main = Plate("Main", object, 0.f);
    // Parented to the main plate rather than to the button's object, so the text follows that
    // plate.
    Text("PLAY", 64.f, &main->GetSceneObject());
    auto* button = object->AddComponent<Bramblekit::Utilities::PIButton>();
    button->ShadowPartPI = Engine::Ref<Engine::Image>(shadow);
    button->MainPartPI = Engine::Ref<Engine::Image>(main);
    // Runs after both parts are assigned, so that it finds them in place.
    button->UpdateView();
}

} // namespace

void UiShowcase::Build() {
    SceneObject* canvas = SceneObject::CreateUI("UiShowcase");
    canvas->SetLayer(UI_LAYER);
    canvas->AddComponent<Engine::Canvas>();
    canvas->AddComponent<Engine::CanvasScaler>();
    canvas->AddComponent<Engine::GraphicRaycaster>();
    AddCard(canvas);
    AddPlayButton(canvas);
}

} // namespace Quillmoor::UI
