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
    // The routine is made outside the co_await: g++ 12 destroys a capturing lambda written inside
    // a co_await expression twice, and this one holds a Ref.
    Engine::FrameRoutine fade =
        CorCol::LerpValue01(_duration, Engine::TimeScaleType::UNSCALED, [target, from, to](float c) {
            if (target) {
                target->SetAlpha(from + (to - from) * std::clamp(c, 0.f, 1.f));
            }
        });
    co_await AsyncTaskExtension::AwaitRoutine(*this, std::move(fade), token);
}

} // namespace Quillmoor::UI
