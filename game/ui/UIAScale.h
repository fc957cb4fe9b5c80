// An open or close animation that scales a UI object uniformly from a start to an end factor over
// a duration of real time, eased in and out, so it plays at normal speed whatever the time scale.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include "framework/core/ui/UIAnimation.h"

namespace Quillmoor::UI {

class UIAScale final : public Bramblekit::Core::UI::UIAnimation {
public:
    UIAScale(Engine::SceneObject* scaleTarget, float startScale, float endScale, float duration)
        : _scaleTarget(scaleTarget), _startScale(startScale), _endScale(endScale), _duration(duration) {}

    Engine::AsyncTask<> OnCreation() override;
    void BeforeStart() override;
    void ResetDefaultState() override;
    Engine::AsyncTask<> Play(Engine::CancellationToken token) override;

private:
    void SetScale(float scale);

    Engine::Ref<Engine::SceneObject> _scaleTarget;
    float _startScale;
    float _endScale;
    float _duration;
    float _defaultScale = 1.f;
};

} // namespace Quillmoor::UI
