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
    _finger.SetAlpha(0.f);
    FingerLoop::Start(*this, _tutorDisposables, Loop());
}

void UIElementTutorHoldTo::OnDisable() {
    _tutorDisposables.Clear();
}

Engine::FrameRoutine UIElementTutorHoldTo::Loop() {
    for (;;) {
        co_yield Fade(1.f, _fingerFadeDuration);
        co_yield Scale(_fingerPushedScale, _fingerScaleDownDuration);
        co_yield WaitRealTime(_fingerPushedTime);
        co_yield Scale(1.f, _fingerScaleUpDuration);
        co_yield Fade(0.f, _fingerFadeDuration);
        _finger.SetAlpha(0.f);
        co_yield WaitRealTime(LOOP_PAUSE);
    }
}

Engine::FrameRoutine UIElementTutorHoldTo::LinearRealTime(float duration, std::function<void(float)> apply) {
    const double start = Engine::Time::RealtimeSinceStartup();
    for (;;) {
        const double elapsed = Engine::Time::RealtimeSinceStartup() - start;
        if (elapsed + Engine::TIME_TOLERANCE >= duration) {
            co_return;
        }
        apply(float(elapsed / duration));
        co_yield Engine::RoutineWait::NextFrame();
    }
}

Engine::FrameRoutine UIElementTutorHoldTo::Fade(float targetAlpha, float duration) const {
    const FingerParts finger = _finger;
    const float from = finger.Alpha();
    co_yield LinearRealTime(duration, [=](float t) { finger.SetAlpha(from + (targetAlpha - from) * t); });
}

Engine::FrameRoutine UIElementTutorHoldTo::Scale(float targetScale, float duration) const {
    const FingerParts finger = _finger;
    const float from = finger.Scale();
    co_yield LinearRealTime(duration, [=](float t) { finger.SetScale(from + (targetScale - from) * t); });
}

Engine::FrameRoutine UIElementTutorHoldTo::WaitRealTime(float seconds) {
    const double finish = Engine::Time::RealtimeSinceStartup() + seconds;
    do {
        co_yield Engine::RoutineWait::NextFrame();
    } while (Engine::Time::RealtimeSinceStartup() + Engine::TIME_TOLERANCE < finish);
}

} // namespace Quillmoor::UI
