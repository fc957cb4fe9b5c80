/*
 * Plays the hint as one endless routine of nested steps. Loop sets their order; Fade and Scale
 * turn a target into a ramp from the finger's present value, and LinearRealTime calls that ramp
 * frame by frame. The steps pass nothing to each other except the state of the finger itself, so
 * each takes over where the last one left it.
 */
#include "game/ui/UIElementTutorHoldTo.h"

#include "engine/core/Time.h"
#include "engine/core/TimeScaleType.h"

#include "game/ui/FingerLoop.h"

namespace Quillmoor::UI {

UIElementTutorHoldTo::UIElementTutorHoldTo(FingerParts finger, UIElementTutorHoldToSettings settings)
    : _finger(std::move(finger)), _fingerPushedScale(settings.fingerPushedScale),
      _fingerFadeDuration(settings.fingerFadeDuration), _fingerPushedTime(settings.fingerPushedTime),
      _fingerScaleDownDuration(settings.fingerScaleDownDuration),
      _fingerScaleUpDuration(settings.fingerScaleUpDuration) {}

void UIElementTutorHoldTo::OnEnable() {
    // Hidden before the loop starts, so the first fade-in begins at 0 even if disabling cut an
    // earlier run short.
    _finger.SetAlpha(0.f);
    FingerLoop::Start(*this, _tutorDisposables, Loop());
}

void UIElementTutorHoldTo::OnDisable() {
    _tutorDisposables.Clear();
}

Engine::FrameRoutine UIElementTutorHoldTo::Loop() {
    for (;;) {
        // Each step is made before it is yielded: GCC destroys a co_yield's temporaries twice.
        Engine::FrameRoutine fadeIn = Fade(1.f, _fingerFadeDuration);
        co_yield std::move(fadeIn);
        Engine::FrameRoutine press = Scale(_fingerPushedScale, _fingerScaleDownDuration);
        co_yield std::move(press);
        co_yield FingerLoop::WaitRealTime(_fingerPushedTime);
        Engine::FrameRoutine release = Scale(1.f, _fingerScaleUpDuration);
        co_yield std::move(release);
        Engine::FrameRoutine fadeOut = Fade(0.f, _fingerFadeDuration);
        co_yield std::move(fadeOut);
        // The fade ends short of 0: at 60 frames a second, 0.5 seconds leaves an alpha of about
        // 0.03. This clears the rest for the pause.
        _finger.SetAlpha(0.f);
        co_yield FingerLoop::WaitRealTime(LOOP_PAUSE);
    }
}

Engine::FrameRoutine UIElementTutorHoldTo::LinearRealTime(float duration, std::function<void(float)> apply) {
    const double start = Engine::Time::RealtimeSinceStartup();
    for (;;) {
        const double elapsed = Engine::Time::RealtimeSinceStartup() - start;
        // Tested before the ramp is applied, so a zero duration ends here, ahead of the division
        // and without a call to `apply`.
        if (elapsed + Engine::TIME_TOLERANCE >= duration) {
            co_return;
        }
        apply(float(elapsed / duration));
        co_yield Engine::RoutineWait::NextFrame();
    }
}

Engine::FrameRoutine UIElementTutorHoldTo::Fade(float targetAlpha, float duration) const {
    const FingerParts finger = _finger;
    // Read once, before the ramp: taking the current alpha on every frame would compound the steps
    // and bend the line.
    const float from = finger.Alpha();
    Engine::FrameRoutine fade =
        LinearRealTime(duration, [=](float t) { finger.SetAlpha(from + (targetAlpha - from) * t); });
    co_yield std::move(fade);
}

// Pressing from 1 to 0.7 over 0.2 seconds passes 0.85 at 0.1 seconds; the release then starts from
// slightly above 0.7.
Engine::FrameRoutine UIElementTutorHoldTo::Scale(float targetScale, float duration) const {
    const FingerParts finger = _finger;
    const float from = finger.Scale();
    Engine::FrameRoutine scale =
        LinearRealTime(duration, [=](float t) { finger.SetScale(from + (targetScale - from) * t); });
    co_yield std::move(scale);
}

} // namespace Quillmoor::UI
