/*
 * Builds one screen canvas and hangs five cards on it, one for each Add function. A card is laid
 * out with Area and Plate, then given its finger, and only then the element that animates it. The
 * joystick has no finger: a per-frame subscription, tied to its card, turns the handle. References
 * to the moving pieces are gathered in Contents and returned.
 */
#include "game/ui/GestureShowcase.h"

#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/reactive/Observables.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UniformRadiusModifier.h"

#include "game/ui/UIElementJoystick.h"
#include "game/ui/UIElementTutor8.h"
#include "game/ui/UIElementTutorDragTo.h"
#include "game/ui/UIElementTutorHoldTo.h"
#include "game/ui/UIElementTutorSwipeTo.h"
#include "game/ui/templates/TutorFingerTemplate.h"
#include "game/ui/templates/UINode.h"

namespace Quillmoor::UI {

namespace {

using Engine::Rect;
using Templates::TutorFingerTemplate;
using Templates::UINode;

// The size that card rectangles are measured against; Card passes it to Area as the canvas's size.
constexpr glm::vec2 REFERENCE{1080.f, 1920.f};
constexpr Engine::Color BACKDROP{52.f / 255.f, 80.f / 255.f, 122.f / 255.f};
constexpr Engine::Color DARK{30.f / 255.f, 42.f / 255.f, 58.f / 255.f};
constexpr Engine::Color CARD_WHITE{1.f, 1.f, 1.f, 0.94f};
constexpr Engine::Color TRACK{200.f / 255.f, 210.f / 255.f, 225.f / 255.f};
constexpr float CARD_RADIUS = 48.f;
constexpr float TITLE_HEIGHT = 110.f;

/// A child of `parent` (of size `parentSize`) covering `rect`, given from the parent's lower-left.
UINode Area(const UINode& parent, const char* name, glm::vec2 parentSize, Rect rect) {
    UINode node = parent.Child(name);
    // Shifts the origin from the parent's lower-left to its centre. The swipe card's centre, (290,
    // 1580), less half the canvas, (540, 960), gives an offset of (-250, 620).
    node.Place(UINode::Anchor::Center, rect.Size(), rect.Center() - parentSize * 0.5f);
    return node;
}

/// A rounded image of `color` stretched over `node`.
Engine::Image* Plate(const UINode& node, const char* name, Engine::Color color, float radius) {
    UINode plate = node.Child(name);
    plate.Add<Engine::UniformRadiusModifier>()->SetRadius(radius);
    auto* image = plate.Add<Engine::Image>();
    image->SetRounded(true);
    image->SetColor(color);
    // Plates are decoration, so they stay out of pointer raycasts.
    image->SetRaycastTarget(false);
    return image;
}

/// A card at `rect` of the canvas with its title along the top; returns the card.
UINode Card(const UINode& canvas, const char* title, Rect rect) {
    UINode card = Area(canvas, title, REFERENCE, rect);
    Plate(card, "Plate", CARD_WHITE, CARD_RADIUS);
    // On a card 520 high the heading spans 410 to 500, which leaves 20 above it and 24 at either
    // side.
    UINode heading = Area(card, "Title", rect.Size(), Rect{24.f, rect.height - TITLE_HEIGHT, rect.width - 48.f, 90.f});
    auto* label = heading.Add<Engine::Label>();
    label->SetText(title);
    label->SetFontSize(44.f);
    label->SetColor(DARK);
    label->SetShadow(false);
    return card;
}

/// A finger in `parent` with its fingertip at `tip` from the parent's lower-left.
FingerParts FingerAt(const UINode& parent, glm::vec2 tip) {
    FingerParts finger = TutorFingerTemplate::BuildFinger(parent);
    finger.SetPosition(tip);
    return finger;
}

/// Adds the element to the finger's object once the finger is in place: created and enabled
/// then, it takes the finger's position as its start.
template <class Element, class... Args> void Animate(Engine::SceneObject& host, Args&&... args) {
    host.SetActive(false);
    host.AddComponent<Element>(std::forward<Args>(args)...);
    host.SetActive(true);
}

FingerParts AddSwipe(const UINode& canvas) {
    UINode card = Card(canvas, "SWIPE", GestureShowcase::SWIPE_CARD);
    FingerParts finger = FingerAt(card, {120.f, 230.f});
    UIElementTutorSwipeToSettings settings;
    settings.swipeDistance = 160.f;
    // Right, up and diagonal. The last is not of unit length, unlike the first two.
    settings.swipeDirections = {{1.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}};
    Animate<UIElementTutorSwipeTo>(card.Object(), finger, settings);
    return finger;
}

FingerParts AddHold(const UINode& canvas) {
    UINode card = Card(canvas, "HOLD", GestureShowcase::HOLD_CARD);
    FingerParts finger = FingerAt(card, {230.f, 280.f});
    Animate<UIElementTutorHoldTo>(card.Object(), finger);
    return finger;
}

FingerParts AddDrag(const UINode& canvas) {
    const Rect cardRect = GestureShowcase::DRAG_CARD;
    UINode card = Card(canvas, "DRAG", cardRect);
    // The finger slides along the bar it belongs to, its tip on the bar's middle line.
    constexpr Rect BAR{80.f, 240.f, 800.f, 24.f};
    UINode bar = Area(card, "Bar", cardRect.Size(), BAR);
    // Half the bar's height, 24 * 0.5 = 12, rounds each end into a half circle.
    Plate(bar, "Track", TRACK, BAR.height * 0.5f);
    // The bar is the parent here, so the tip's position is relative to it: (400, 12) on the bar is
    // (480, 252) on the card.
    FingerParts finger = FingerAt(bar, {BAR.width * 0.5f, BAR.height * 0.5f});
    // The element goes on the finger's own object, not on the card as for swipe and hold, so that
    // object must exist by now.
    Animate<UIElementTutorDragTo>(*finger.finger.Get(), finger.finger);
    return finger;
}

FingerParts AddEight(const UINode& canvas) {
    const Rect cardRect = GestureShowcase::EIGHT_CARD;
    UINode card = Card(canvas, "FIGURE EIGHT", cardRect);
    // The curve is centred on its area: the finger is anchored at the area's centre.
    UINode area = Area(card, "Curve", cardRect.Size(), Rect{0.f, 200.f, cardRect.width, 200.f});
    FingerParts finger = FingerAt(area, {0.f, 0.f});
    Engine::RectTransform& rect = *finger.Rect();
    // With both anchors in the middle, the anchored position (0, 0) means the area's centre, (310,
    // 100) from its lower-left, instead of the corner. This has to come before Animate, since the
    // element takes its start from the finger's position.
    rect.SetAnchorMin(glm::vec2(0.5f));
    rect.SetAnchorMax(glm::vec2(0.5f));
    Animate<UIElementTutor8>(*finger.finger.Get(), finger.finger, GestureShowcase::EIGHT_RADIUS);
    return finger;
}

// Takes the contents filled so far by value, adds the two joystick references and returns the
// whole, so the four fingers pass through unchanged.
GestureShowcase::Contents AddJoystick(const UINode& canvas, GestureShowcase::Contents contents) {
    const Rect cardRect = GestureShowcase::JOYSTICK_CARD;
    UINode card = Card(canvas, "JOYSTICK", cardRect);
    UINode joystick = card.Child("JoystickObject");
    UINode base = joystick.Child("WholeJoystick");
    Engine::RectTransform& baseRect = *base.Object().GetRectTransform();
    baseRect.SetAnchorMin(glm::vec2(0.f));
    baseRect.SetAnchorMax(glm::vec2(0.f));
    baseRect.SetSizeDelta(glm::vec2(240.f));
    // A radius of half the side, 240 / 2 = 120, turns the square plate into a circle; the knob
    // does the same with 50 for a side of 100.
    Plate(base, "Base", TRACK, 120.f);
    UINode handle = base.Child("JoystickHandle");
    handle.Place(UINode::Anchor::Center, glm::vec2(100.f));
    Plate(handle, "Knob", DARK, 50.f);

    const Engine::Ref<Engine::SceneObject> joystickObject(&joystick.Object());
    const Engine::Ref<Engine::SceneObject> handleObject(&handle.Object());
    // Filled by position, so the order must follow the members of Parts. The base's object is
    // given twice, second and last.
    UIElementJoystick::Parts parts{joystickObject, Engine::Ref<Engine::SceneObject>(&base.Object()), handleObject,
                                   Engine::Ref<Engine::SceneObject>(&base.Object())};
    auto* element = card.Add<UIElementJoystick>(parts);
    element->ShowJoystick({cardRect.width * 0.5f, 230.f});
    // The callback keeps this reference rather than the raw pointer, so once the element is
    // destroyed it finds null and skips the step.
    const Engine::Ref<UIElementJoystick> driven(element);
    Engine::Observables::EveryUpdate()
        .Subscribe([driven](int64_t) {
            if (UIElementJoystick* live = driven.Get()) {
                // Unscaled time keeps the handle turning while the game is paused. At 2 radians a
                // second a full turn takes about 3.14 s; angle 0 puts the handle at (0.8, 0), a
                // quarter turn at (0, 0.8).
                const float angle = float(Engine::Time::UnscaledTime()) * GestureShowcase::HANDLE_TURN_SPEED;
                live->SetHandle(glm::vec2(std::cos(angle), std::sin(angle)) * GestureShowcase::HANDLE_REACH);
            }
        })
        .AddTo(card.Object());
    contents.joystick = joystickObject;
    contents.joystickHandle = handleObject;
    return contents;
}

} // namespace

// Each call creates another root. The caller receives references to the fingers and the joystick,
// but not to the root itself.
GestureShowcase::Contents GestureShowcase::Build() {
    auto* root = Engine::SceneObject::CreateUI("GestureShowcase");
    const UINode canvas = UINode::Screen(*root);
    canvas.Add<Engine::CanvasScaler>();
    Plate(canvas, "Backdrop", BACKDROP, 0.f);
    Contents contents;
    contents.swipe = AddSwipe(canvas);
    contents.hold = AddHold(canvas);
    contents.drag = AddDrag(canvas);
    contents.eight = AddEight(canvas);
    return AddJoystick(canvas, contents);
}

} // namespace Quillmoor::UI
