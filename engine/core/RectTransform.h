// Placement of a UI object inside its parent's rectangle: anchors (fractions of the parent),
// pivot (fraction of its own rect), the anchored position of the pivot relative to the anchors,
// and the size delta beyond the anchors' span. A UI object without a UI parent sits in the
// screen's rectangle.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Rect.h"
#include "engine/core/Transform.h"

namespace Engine {

class RectTransform final : public Transform {
public:
    using Transform::Transform;

    glm::vec2 GetAnchorMin() const { return _anchorMin; }
    void SetAnchorMin(glm::vec2 anchor) { _anchorMin = anchor; }
    glm::vec2 GetAnchorMax() const { return _anchorMax; }
    void SetAnchorMax(glm::vec2 anchor) { _anchorMax = anchor; }
    glm::vec2 GetPivot() const { return _pivot; }
    void SetPivot(glm::vec2 pivot) { _pivot = pivot; }
    glm::vec2 GetAnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(glm::vec2 position) { _anchoredPosition = position; }
    glm::vec2 GetSizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(glm::vec2 size) { _sizeDelta = size; }

    /// Lower-left corner relative to the anchors (the other corner stays where it is).
    glm::vec2 GetOffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    void SetOffsetMin(glm::vec2 offset);
    /// Upper-right corner relative to the anchors (the other corner stays where it is).
    glm::vec2 GetOffsetMax() const { return _anchoredPosition + _sizeDelta * (glm::vec2(1.f) - _pivot); }
    void SetOffsetMax(glm::vec2 offset);

    /// Stretches over the whole parent: anchors 0..1, offsets 0.
    void StretchToParent();

    /// The rectangle in its own space, relative to the pivot.
    Rect GetRect() const;
    /// The rectangle in screen pixels (translation and scale of the UI ancestors applied).
    Rect GetWorldRect() const;
    glm::vec2 GetSize() const { return GetRect().Size(); }

private:
    Rect ParentWorldRect() const;
    glm::vec2 ParentScale() const;

    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _anchoredPosition{0.f};
    glm::vec2 _sizeDelta{100.f};
};

} // namespace Engine
