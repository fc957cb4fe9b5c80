// A screen-covering transition effect on a full-screen graphic, driven by one factor: 0 shows the
// screen untouched, 1 covers it completely. The backend reads the factor to draw the effect;
// headless builds only keep it.
#pragma once

#include "engine/core/Component.h"

namespace Engine {

class TransitionEffect : public Component {
public:
    /// Clamped to 0..1; default 0.
    float GetEffectFactor() const { return _effectFactor; }
    void SetEffectFactor(float factor) { _effectFactor = factor < 0.f ? 0.f : (factor > 1.f ? 1.f : factor); }

private:
    float _effectFactor = 0.f;
};

} // namespace Engine
