#include "game/ui/UIAFade.h"

#include <algorithm>

#include "framework/core/extensions/AsyncTaskExtension.h"
#include "framework/utilities/CorCol.h"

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
    co_await AsyncTaskExtension::AwaitRoutine(
        *this,
        CorCol::LerpValue01(_duration, Engine::TimeScaleType::UNSCALED,
                            [target, from, to](float c) {
                                if (target) {
                                    target->SetAlpha(from + (to - from) * std::clamp(c, 0.f, 1.f));
                                }
                            }),
        token);
}

} // namespace Quillmoor::UI
