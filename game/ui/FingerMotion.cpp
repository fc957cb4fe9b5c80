/*
 * Animates a finger by nesting routines: Fade, Scale and Move each pack a blend and an exact
 * ending into two callbacks for Tween, which yields CorCol's interpolation, and MoveBy is a Move
 * to a point fixed at its start. The callbacks capture FingerParts by value, so they hold their
 * own references for as long as the animation runs.
 */
#include "game/ui/FingerMotion.h"

#include <algorithm>
#include <memory>

#include "framework/utilities/CorCol.h"

namespace Quillmoor::UI {

using Bramblekit::Utilities::CorCol;

// Every routine below is made into a local before it is yielded: GCC destroys the temporaries of
// a co_yield expression twice.

namespace {

// Does not clamp t, so a curve that overshoots carries the value past its target: from 1 to 2 at t
// = 1.1 gives 2.1.
float Blend(float from, float to, float t) {
    return from + (to - from) * t;
}

glm::vec2 Blend(glm::vec2 from, glm::vec2 to, float t) {
    return from + (to - from) * t;
}

} // namespace

Engine::FrameRoutine FingerMotion::Tween(float duration, const Engine::AnimationCurve* curve,
                                         std::function<void(float)> blend, std::function<void()> finish) {
    // Copies both callbacks but only the pointer to the curve, so the curve must outlive the
    // tween.
    Engine::FrameRoutine lerp = CorCol::LerpValue01(duration, Engine::TimeScaleType::UNSCALED, [=](float t) {
        // The last step bypasses the curve, so a curve that does not end on exactly 1 still lands
        // on the target.
        if (t >= 1.f) {
            finish();
        } else {
            const float clamped = std::clamp(t, 0.f, 1.f);
            blend(curve ? curve->Evaluate(clamped) : clamped);
        }
    });
    co_yield std::move(lerp);
}

Engine::FrameRoutine FingerMotion::Fade(FingerParts parts, float targetAlpha, float duration,
                                        const Engine::AnimationCurve* curve) {
    const float from = parts.Alpha();
    Engine::FrameRoutine tween = Tween(
        duration, curve, [=](float t) { parts.SetAlpha(Blend(from, targetAlpha, t)); },
        [=] { parts.SetAlpha(targetAlpha); });
    co_yield std::move(tween);
}

Engine::FrameRoutine FingerMotion::Scale(FingerParts parts, float targetScale, float duration,
                                         const Engine::AnimationCurve* curve) {
    const float from = parts.Scale();
    Engine::FrameRoutine tween = Tween(
        duration, curve, [=](float t) { parts.SetScale(Blend(from, targetScale, t)); },
        [=] { parts.SetScale(targetScale); });
    co_yield std::move(tween);
}

Engine::FrameRoutine FingerMotion::Move(FingerParts parts, Target target, bool followTarget, float duration,
                                        const Engine::AnimationCurve* curve) {
    // Held by pointer because the lambdas below capture by value and are not mutable: a plain
    // vector could not be updated inside them.
    auto last = std::make_shared<glm::vec2>(target());
    if (duration <= 0.f) {
        parts.SetPosition(*last);
        co_return;
    }
    const glm::vec2 from = parts.Position();
    Engine::FrameRoutine tween = Tween(
        duration, curve,
        [=](float t) {
            if (followTarget) {
                *last = target();
            }
            parts.SetPosition(Blend(from, *last, t));
        },
        [=] {
            // Asked once more on the last step, so a target that moved since the previous frame is
            // still met exactly.
            if (followTarget) {
                *last = target();
            }
            parts.SetPosition(*last);
        });
    co_yield std::move(tween);
}

Engine::FrameRoutine FingerMotion::MoveBy(FingerParts parts, glm::vec2 offset, float duration,
                                          const Engine::AnimationCurve* curve) {
    // From (100, 50) an offset of (30, 0) leads to (130, 50). Repeated calls add up, as each
    // begins where the finger then is.
    const glm::vec2 to = parts.Position() + offset;
    Engine::FrameRoutine move = Move(
        parts, [to] { return to; }, false, duration, curve);
    co_yield std::move(move);
}

} // namespace Quillmoor::UI
