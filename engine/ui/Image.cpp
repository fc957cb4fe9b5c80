/*
 * Limits the fill amount, looks up the corner radius and narrows hit tests to the filled part.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/ui/UniformRadiusModifier.h"

namespace Engine {

void Image::SetFillAmount(float amount) {
    _fillAmount = std::clamp(amount, 0.f, 1.f);
}

float Image::GetCornerRadius() const {
    // A modifier on an image that is not rounded is ignored.
    const UniformRadiusModifier* modifier = _rounded ? GetComponent<UniformRadiusModifier>() : nullptr;
    return modifier ? modifier->GetRadius() : 0.f;
}

bool Image::ContainsScreenPoint(glm::vec2 screenPoint) const {
    const RectTransform* transform = GetSceneObject().GetRectTransform();
    if (!transform) {
        return false;
    }
    Rect rect = transform->GetWorldRect();
    // Shrinks the local copy only: a horizontal fill of 0.25 on a rectangle 200 wide leaves 50 for
    // hits.
    if (_type == Type::Filled) {
        (_fillMethod == FillMethod::Horizontal ? rect.width : rect.height) *= _fillAmount;
    }
    return rect.Contains(screenPoint);
}

} // namespace Engine
