// A press-and-hold hint: while enabled, the finger fades in, presses, holds, lets go, fades out
// and rests half a second, over and over. Unlike the other hints its fades and scalings are linear
// in real time and stop on the last frame inside their duration, short of the exact target.
#pragma once

#include <functional>

#include "engine/reactive/DisposableBag.h"
#include "engine/reactive/FrameRoutine.h"

#include "framework/utilities/MBWithLog.h"

#include "game/ui/FingerParts.h"
#include "game/ui/UIElementTutorHoldToSettings.h"

namespace Quillmoor::UI {

class UIElementTutorHoldTo final : public Bramblekit::Utilities::MBWithLog {
public:
    static constexpr float LOOP_PAUSE = 0.5f;

    UIElementTutorHoldTo(FingerParts finger, UIElementTutorHoldToSettings settings = {});

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::FrameRoutine Loop();
    /// Calls `apply` with the elapsed share of `duration` on every frame while it is below 1.
    static Engine::FrameRoutine LinearRealTime(float duration, std::function<void(float)> apply);
    Engine::FrameRoutine Fade(float targetAlpha, float duration) const;
    Engine::FrameRoutine Scale(float targetScale, float duration) const;

    FingerParts _finger;
    float _fingerPushedScale;
    float _fingerFadeDuration;
    float _fingerPushedTime;
    float _fingerScaleDownDuration;
    float _fingerScaleUpDuration;
    Engine::DisposableBag _tutorDisposables;
};

} // namespace Quillmoor::UI
