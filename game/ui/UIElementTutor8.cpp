/*
 * Computes the finger's place straight from the clock through PointAt, with a per-frame
 * subscription that lasts until the bag is cleared. No phase is stored, so enabling again joins
 * the curve wherever the clock is.
 */
#include "game/ui/UIElementTutor8.h"

#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/reactive/Observables.h"

namespace Quillmoor::UI {

// The curve reaches the radius times the square root of 2: for radius 200, t = 0 gives x of about
// 283 and y = 0, and t = pi/2 gives the crossing at the centre.
glm::vec2 UIElementTutor8::PointAt(float t) const {
    const float sine = std::sin(t);
    const float scale = _lemniscateRadius * std::sqrt(2.f) * std::cos(t) / (1.f + sine * sine);
    return {scale, _heightCoef * scale * sine};
}

void UIElementTutor8::OnEnable() {
    Place();
    Engine::Observables::EveryUpdate().Subscribe([this](int64_t) { Place(); }).AddTo(_tutorDisposables);
}

void UIElementTutor8::OnDisable() {
    _tutorDisposables.Clear();
}

void UIElementTutor8::Place() {
    Engine::SceneObject* finger = _fingerRT.Get();
    if (Engine::RectTransform* rect = finger ? finger->GetRectTransform() : nullptr) {
        rect->SetAnchoredPosition(PointAt(float(Engine::Time::ScaledTime()) * _speedCoef));
    }
}

} // namespace Quillmoor::UI
