/*
 * Derives one uniform factor from the screen and reference sizes, then writes it to the rect
 * transform as a divided size and a matching scale.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"

namespace Engine {

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    _match = std::clamp(match, 0.f, 1.f);
}

float CanvasScaler::ScaleFactorFor(glm::vec2 screenSize) const {
    // A size of zero or less has no usable logarithm, so the layout falls back to unscaled.
    if (_referenceResolution.x <= 0.f || _referenceResolution.y <= 0.f || screenSize.x <= 0.f || screenSize.y <= 0.f) {
        return 1.f;
    }
    // Blending logarithms balances opposite ratios: a width ratio of 2 and a height ratio of 0.5
    // give 1 and -1, so match 0.5 yields exp2(0) = 1.
    const float widthLog = std::log2(screenSize.x / _referenceResolution.x);
    const float heightLog = std::log2(screenSize.y / _referenceResolution.y);
    return std::exp2(widthLog + (heightLog - widthLog) * _match);
}

void CanvasScaler::Apply() {
    RectTransform* rect = GetSceneObject().GetRectTransform();
    if (!rect) {
        return;
    }
    const glm::vec2 screen{float(Screen::Width()), float(Screen::Height())};
    const float factor = ScaleFactorFor(screen);
    rect->SetAnchorMin(glm::vec2(0.f));
    rect->SetAnchorMax(glm::vec2(0.f));
    rect->SetPivot(glm::vec2(0.f));
    rect->SetAnchoredPosition(glm::vec2(0.f));
    rect->SetSizeDelta(screen / factor);
    rect->SetLocalScale(glm::vec3(factor, factor, 1.f));
}

} // namespace Engine
