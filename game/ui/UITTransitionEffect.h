// A transition by the engine's screen-covering effect: the effect factor runs from 0 to 1 on real
// time, the windows change and the caller's task runs while the screen is covered (for at least a
// minimum time of scaled time), then the factor runs back to 0.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/TransitionEffect.h"

#include "framework/core/ui/UITransition.h"

namespace Quillmoor::UI {

class UITTransitionEffect final : public Bramblekit::Core::UI::UITransition {
public:
    explicit UITTransitionEffect(Engine::TransitionEffect* transitionEffect, float oneWayDuration = 0.3f,
                                 float hiddenDuration = 0.2f)
        : _transitionEffect(transitionEffect), _oneWayDuration(oneWayDuration), _hiddenDuration(hiddenDuration) {}

protected:
    void BeforeStart() override;
    Engine::AsyncTask<> Transition(Bramblekit::Core::UI::UIWindow* currentWindow,
                                   Bramblekit::Core::UI::UIWindow* nextWindow,
                                   Bramblekit::Core::UI::TaskFactory taskToAwait) override;

private:
    Engine::AsyncTask<> RunFactor(float from, float to);

    Engine::Ref<Engine::TransitionEffect> _transitionEffect;
    float _oneWayDuration;
    float _hiddenDuration;
};

} // namespace Quillmoor::UI
