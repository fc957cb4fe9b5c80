// Keeps a root canvas's layout in reference units: the canvas's rect transform is sized to the
// screen divided by a scale factor and scaled back up by it, so that children laid out for the
// reference resolution keep their size relative to the screen on any window or drawable size.
// The factor blends, in log space, between fitting the width (match 0) and the height (match 1).
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace Engine {

class CanvasScaler : public Component {
public:
    /// The game's reference: a portrait phone screen.
    static constexpr glm::vec2 DEFAULT_REFERENCE_RESOLUTION{1080.f, 1920.f};

    glm::vec2 GetReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(glm::vec2 resolution) { _referenceResolution = resolution; }
    /// 0 fits the width, 1 the height, values between blend; clamped to 0..1; default 0.
    float GetMatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);

    /// Screen pixels per reference unit on a screen of `screenSize` pixels.
    float ScaleFactorFor(glm::vec2 screenSize) const;
    /// Sizes and scales the canvas's rect transform for the current screen.
    void Apply();

protected:
    void OnEnable() override { Apply(); }
    void OnLateUpdate() override { Apply(); }

private:
    glm::vec2 _referenceResolution = DEFAULT_REFERENCE_RESOLUTION;
    float _match = 0.f;
};

} // namespace Engine
