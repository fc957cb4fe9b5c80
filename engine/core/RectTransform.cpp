/*
 * Computes a UI rectangle from its anchors, pivot, anchored position and size delta each time it
 * is asked, with nothing cached. GetWorldRect climbs through ParentWorldRect to the topmost UI
 * ancestor, whose parent rectangle is the screen, and applies position and scale on the way back
 * down. The offset setters work the other way, turning a wanted corner into a position and a size
 * delta.
 */
#include "engine/core/RectTransform.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"

namespace Engine {

void RectTransform::SetOffsetMin(glm::vec2 offset) {
    // Read before the size changes, because it depends on it. With pivot 0.5, size 100 and
    // position 0, the corners are -50 and 50; setting the lower to -30 gives size 80 and position
    // 10, and the upper stays at 50.
    glm::vec2 max = GetOffsetMax();
    _sizeDelta = max - offset;
    _anchoredPosition = offset + _sizeDelta * _pivot;
}

void RectTransform::SetOffsetMax(glm::vec2 offset) {
    glm::vec2 min = GetOffsetMin();
    _sizeDelta = offset - min;
    _anchoredPosition = offset - _sizeDelta * (glm::vec2(1.f) - _pivot);
}

void RectTransform::StretchToParent() {
    _anchorMin = glm::vec2(0.f);
    _anchorMax = glm::vec2(1.f);
    _anchoredPosition = glm::vec2(0.f);
    _sizeDelta = glm::vec2(0.f);
}

Rect RectTransform::ParentWorldRect() const {
    SceneObject* parent = GetSceneObject().GetParent();
    if (RectTransform* rect = parent ? parent->GetRectTransform() : nullptr) {
        return rect->GetWorldRect();
    }
    return Rect{0.f, 0.f, float(Screen::Width()), float(Screen::Height())};
}

glm::vec2 RectTransform::ParentScale() const {
    SceneObject* parent = GetSceneObject().GetParent();
    RectTransform* rect = parent ? parent->GetRectTransform() : nullptr;
    return rect ? glm::vec2(rect->GetLossyScale()) : glm::vec2(1.f);
}

Rect RectTransform::GetRect() const {
    Rect parent = ParentWorldRect();
    // The parent's world size is in pixels; dividing by its scale gives the units that size delta
    // uses.
    glm::vec2 parentSize = parent.Size() / ParentScale();
    // Anchors 0 and 1 in a parent 800 wide with a size delta of -20 give 780.
    glm::vec2 size = parentSize * (_anchorMax - _anchorMin) + _sizeDelta;
    return Rect{-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::GetWorldRect() const {
    Rect parent = ParentWorldRect();
    glm::vec2 parentScale = ParentScale();
    glm::vec2 parentSize = parent.Size() / parentScale;
    // The pivot picks the point between the anchors: 0.2 and 0.6 with pivot 0.5 give 0.4.
    glm::vec2 anchorPoint = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    glm::vec2 pivotInParent = parentSize * anchorPoint + _anchoredPosition;
    glm::vec2 pivotWorld = parent.Min() + pivotInParent * parentScale;
    Rect local = GetRect();
    glm::vec2 scale = parentScale * glm::vec2(GetLocalScale());
    // The local corner is measured from the pivot, so adding it scaled moves from the pivot to the
    // lower-left corner.
    return Rect{pivotWorld.x + local.x * scale.x, pivotWorld.y + local.y * scale.y, local.width * scale.x,
                local.height * scale.y};
}

} // namespace Engine
