/*
 * Turns anchor presets into rect-transform values and creates the nodes of a template's tree. A
 * tree starts at Screen, which sets the UI layer, and grows through Child, which copies the layer
 * from its parent and stretches the new node until Place or PlaceAt pins it.
 */
#include "game/ui/templates/UINode.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"

#include "framework/core/ui/manager/UIManager.h"

namespace Quillmoor::UI::Templates {

namespace {
struct AnchorPoint {
    glm::vec2 min;
    glm::vec2 max;
};

// Pinned presets return the same point twice. Stretch leaves the switch and gets the parent's full
// rectangle from the last line.
AnchorPoint PointOf(UINode::Anchor anchor) {
    switch (anchor) {
    case UINode::Anchor::Center:
        return {{0.5f, 0.5f}, {0.5f, 0.5f}};
    case UINode::Anchor::TopCenter:
        return {{0.5f, 1.f}, {0.5f, 1.f}};
    case UINode::Anchor::BottomCenter:
        return {{0.5f, 0.f}, {0.5f, 0.f}};
    case UINode::Anchor::TopLeft:
        return {{0.f, 1.f}, {0.f, 1.f}};
    case UINode::Anchor::TopRight:
        return {{1.f, 1.f}, {1.f, 1.f}};
    case UINode::Anchor::Stretch:
        break;
    }
    return {{0.f, 0.f}, {1.f, 1.f}};
}
} // namespace

UINode UINode::Screen(Engine::SceneObject& root) {
    UINode screen(root);
    // Set before any child exists, because Child copies the layer once, at creation.
    root.SetLayer(Bramblekit::Core::UI::Manager::UIManager::UI_LAYER);
    screen.Place(Anchor::Stretch);
    screen.Add<Engine::Canvas>();
    screen.Add<Engine::GraphicRaycaster>();
    screen.Add<Engine::CanvasGroup>();
    return screen;
}

UINode UINode::Child(std::string name) const {
    Engine::SceneObject* child = Engine::SceneObject::CreateUI(std::move(name), _object);
    child->SetLayer(_object->GetLayer());
    UINode node(*child);
    node.Place(Anchor::Stretch);
    return node;
}

// With a pinned preset `size` is the real size: TopCenter with an offset of {0, -60} puts the top
// edge 60 below the parent's top. With Stretch it is added to the parent's size, so {-40, -40}
// leaves 20 on each side.
UINode& UINode::Place(Anchor anchor, glm::vec2 size, glm::vec2 offset) {
    Engine::RectTransform* rect = _object->GetRectTransform();
    const AnchorPoint point = PointOf(anchor);
    rect->SetAnchorMin(point.min);
    rect->SetAnchorMax(point.max);
    // Pinned nodes hang from their anchor: the top edge for the top, the bottom for the bottom,
    // a corner for a corner.
    rect->SetPivot(anchor == Anchor::Stretch || anchor == Anchor::Center ? glm::vec2(0.5f, 0.5f) : point.min);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return *this;
}

// Unlike Place, the pivot is the centre for any point. A fraction of (0.5, 0.25) lies 480 above
// the bottom of a 1920 high parent and 600 above that of a 2400 high one.
UINode& UINode::PlaceAt(glm::vec2 fraction, glm::vec2 size, glm::vec2 offset) {
    Engine::RectTransform* rect = _object->GetRectTransform();
    rect->SetAnchorMin(fraction);
    rect->SetAnchorMax(fraction);
    rect->SetPivot(glm::vec2(0.5f));
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return *this;
}

} // namespace Quillmoor::UI::Templates
