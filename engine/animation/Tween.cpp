/*
 * Steps a float once per frame in a coroutine that checks its target after each wait, before
 * applying; Alpha relies on that check, since its callback uses the group unguarded.
 */
#include "engine/animation/Tween.h"

#include <algorithm>

#include "engine/async/DelayFrame.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {

AsyncTask<> Tween::Float(Ref<Object> target, std::function<void(float)> apply, float from, float to, float duration,
                         TimeScaleType timeScale) {
    float elapsed = 0.f;
    while (target) {
        // Zero or negative durations skip the division and finish within the call. Otherwise 0.5 s
        // into 2 s gives 0.25.
        float t = duration <= 0.f ? 1.f : std::min(elapsed / duration, 1.f);
        apply(from + (to - from) * t);
        if (t >= 1.f) {
            co_return;
        }
        co_await NextFrame();
        elapsed += timeScale == TimeScaleType::UNSCALED ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    }
}

AsyncTask<> Tween::Alpha(CanvasGroup& group, float to, float duration) {
    Ref<CanvasGroup> ref(&group);
    return Float(
        Ref<Object>(&group), [ref](float alpha) { ref->SetAlpha(alpha); }, group.GetAlpha(), to, duration);
}

} // namespace Engine
