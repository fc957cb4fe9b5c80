/*
 * Runs one effect factor up, swaps the windows behind it and runs it down again, in a single
 * coroutine whose awaits fix the order. BeforeStart and Transition act on the same effect
 * reference, and RunFactor serves both directions.
 */
#include "game/ui/UITTransitionEffect.h"

#include <algorithm>

#include "engine/async/WhenAll.h"

#include "framework/core/extensions/AsyncTaskExtension.h"
#include "framework/utilities/CorCol.h"

#include "game/ui/UIWait.h"

namespace Quillmoor::UI {

using Bramblekit::Core::Extensions::AsyncTaskExtension;
using Bramblekit::Utilities::CorCol;

void UITTransitionEffect::BeforeStart() {
    _transitionEffect->SetEffectFactor(0.f);
}

Engine::AsyncTask<> UITTransitionEffect::RunFactor(float from, float to) {
    Engine::Ref<Engine::TransitionEffect> effect = _transitionEffect;
    // Captured by value, so the callback reads nothing from this object. With from 1 and to 0, c =
    // 0.25 sets the factor to 0.75.
    auto apply = [effect, from, to](float c) {
        if (effect) {
            effect->SetEffectFactor(from + (to - from) * std::clamp(c, 0.f, 1.f));
        }
    };
    co_await AsyncTaskExtension::AwaitRoutine(
        *this, CorCol::LerpValue01(_oneWayDuration, Engine::TimeScaleType::UNSCALED, apply));
}

Engine::AsyncTask<> UITTransitionEffect::Transition(Bramblekit::Core::UI::UIWindow*, Bramblekit::Core::UI::UIWindow*,
                                                    Bramblekit::Core::UI::TaskFactory taskToAwait) {
    // The effect plays on real time; the covered wait is game time.
    co_await RunFactor(0.f, 1.f);
    CloseCurrentWindow.Execute();
    OpenNextWindow.Execute();
    // Both must finish: a quick task still leaves the screen covered for _hiddenDuration.
    co_await Engine::WhenAll(taskToAwait(), UIWait::Scaled(_hiddenDuration));
    co_await RunFactor(1.f, 0.f);
}

} // namespace Quillmoor::UI
