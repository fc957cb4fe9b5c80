// An open or close animation that fades a canvas group's alpha from a start to an end value over
// a duration of real time, so it plays at normal speed whatever the game's time scale.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

#include "framework/core/ui/UIAnimation.h"

namespace Quillmoor::UI {

class UIAFade final : public Bramblekit::Core::UI::UIAnimation {
public:
    UIAFade(Engine::CanvasGroup* target, float startAlpha, float endAlpha, float duration)
        : _target(target), _startAlpha(startAlpha), _endAlpha(endAlpha), _duration(duration) {}

    Engine::AsyncTask<> OnCreation() override;
    void BeforeStart() override;
    void ResetDefaultState() override;
    Engine::AsyncTask<> Play(Engine::CancellationToken token) override;

private:
    Engine::Ref<Engine::CanvasGroup> _target;
    float _startAlpha;
    float _endAlpha;
    float _duration;
    float _defaultAlpha = 1.f;
};

} // namespace Quillmoor::UI
