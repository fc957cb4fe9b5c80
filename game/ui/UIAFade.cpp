#include "game/ui/UIAFade.h"

#include <algorithm>

#include "framework/core/extensions/AsyncTaskExtension.h"
#include "framework/utilities/CorCol.h"

#include "game/configs/Curves.h"

namespace Quillmoor::UI {

using Bramblekit::Core::Extensions::AsyncTaskExtension;
using Bramblekit::Utilities::CorCol;

Engine::AsyncTask<> UIAFade::OnCreation() {
    _defaultAlpha = _target->GetAlpha();
    co_return;
}

void UIAFade::BeforeStart() {
    _target->SetAlpha(_startAlpha);
}

void UIAFade::ResetDefaultState() {
    _target->SetAlpha(_defaultAlpha);
}

Engine::AsyncTask<> UIAFade::Play(Engine::CancellationToken token) {
    Engine::Ref<Engine::CanvasGroup> target = _target;
    const float from = _startAlpha;
    const float to = _endAlpha;
    // Built before the co_await: a routine made inside the awaited expression is a temporary
    // that GCC 12's coroutines can destroy twice, which drops the target's liveness too early.
    auto apply = [target, from, to](float c) {
        if (target) {
            target->SetAlpha(from + (to - from) * std::clamp(c, 0.f, 1.f));
        }
    };
    // Eased like the scale it goes with; without the curves configuration it runs linearly.
    const Engine::AnimationCurve* easeInOut = Configs::Curves::EaseInOut();
    Engine::FrameRoutine routine =
        easeInOut ? CorCol::LerpValue01(_duration, *easeInOut, Engine::TimeScaleType::UNSCALED, apply)
                  : CorCol::LerpValue01(_duration, Engine::TimeScaleType::UNSCALED, apply);
    co_await AsyncTaskExtension::AwaitRoutine(*this, std::move(routine), token);
}

} // namespace Quillmoor::UI
