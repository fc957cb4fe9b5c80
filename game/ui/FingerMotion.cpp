#include "game/ui/FingerMotion.h"

#include <algorithm>
#include <memory>

#include "framework/utilities/CorCol.h"

namespace Quillmoor::UI {

using Bramblekit::Utilities::CorCol;

namespace {

float Blend(float from, float to, float t) {
    return from + (to - from) * t;
}

glm::vec2 Blend(glm::vec2 from, glm::vec2 to, float t) {
    return from + (to - from) * t;
}

} // namespace

Engine::FrameRoutine FingerMotion::Tween(float duration, const Engine::AnimationCurve* curve,
                                         std::function<void(float)> blend, std::function<void()> finish) {
    co_yield CorCol::LerpValue01(duration, Engine::TimeScaleType::UNSCALED, [=](float t) {
        if (t >= 1.f) {
            finish();
        } else {
            const float clamped = std::clamp(t, 0.f, 1.f);
            blend(curve ? curve->Evaluate(clamped) : clamped);
        }
    });
}

Engine::FrameRoutine FingerMotion::Fade(FingerParts parts, float targetAlpha, float duration,
                                        const Engine::AnimationCurve* curve) {
    const float from = parts.Alpha();
    co_yield Tween(
        duration, curve, [=](float t) { parts.SetAlpha(Blend(from, targetAlpha, t)); },
        [=] { parts.SetAlpha(targetAlpha); });
}

Engine::FrameRoutine FingerMotion::Scale(FingerParts parts, float targetScale, float duration,
                                         const Engine::AnimationCurve* curve) {
    const float from = parts.Scale();
    co_yield Tween(
        duration, curve, [=](float t) { parts.SetScale(Blend(from, targetScale, t)); },
        [=] { parts.SetScale(targetScale); });
}

Engine::FrameRoutine FingerMotion::Move(FingerParts parts, Target target, bool followTarget, float duration,
                                        const Engine::AnimationCurve* curve) {
    auto last = std::make_shared<glm::vec2>(target());
    if (duration <= 0.f) {
        parts.SetPosition(*last);
        co_return;
    }
    const glm::vec2 from = parts.Position();
    co_yield Tween(
        duration, curve,
        [=](float t) {
            if (followTarget) {
                *last = target();
            }
            parts.SetPosition(Blend(from, *last, t));
        },
        [=] {
            if (followTarget) {
                *last = target();
            }
            parts.SetPosition(*last);
        });
}

Engine::FrameRoutine FingerMotion::MoveBy(FingerParts parts, glm::vec2 offset, float duration,
                                          const Engine::AnimationCurve* curve) {
    const glm::vec2 to = parts.Position() + offset;
    co_yield Move(
        parts, [to] { return to; }, false, duration, curve);
}

} // namespace Quillmoor::UI
