/*
 * Animates the uniform scale of one object. OnCreation records the scale to restore, BeforeStart
 * jumps to the start factor, Play runs to the end factor and ResetDefaultState puts the recorded
 * scale back. Their writes go through SetScale, which does nothing once the target is gone.
 */
#include "game/ui/UIAScale.h"

#include <algorithm>

#include "framework/core/extensions/AsyncTaskExtension.h"
#include "framework/utilities/CorCol.h"

#include "game/configs/Curves.h"

namespace Quillmoor::UI {

using Bramblekit::Core::Extensions::AsyncTaskExtension;
using Bramblekit::Utilities::CorCol;

Engine::AsyncTask<> UIAScale::OnCreation() {
    // Only x is kept, so the target's scale has to be uniform for the reset to restore it.
    _defaultScale = _scaleTarget->GetTransform().GetLocalScale().x;
    co_return;
}

void UIAScale::SetScale(float scale) {
    if (Engine::SceneObject* target = _scaleTarget.Get()) {
        target->GetTransform().SetLocalScale(glm::vec3(scale));
    }
}

void UIAScale::BeforeStart() {
    SetScale(_startScale);
}

void UIAScale::ResetDefaultState() {
    SetScale(_defaultScale);
}

Engine::AsyncTask<> UIAScale::Play(Engine::CancellationToken token) {
    // The clamp keeps an overshooting curve inside the range: from 0.5 to 1, a value of 0.5 gives
    // 0.75 and 1.2 still gives 1.
    auto apply = [this](float c) { SetScale(_startScale + (_endScale - _startScale) * std::clamp(c, 0.f, 1.f)); };
    // Without the curves configuration (reported by the lookup) the scale runs linearly.
    const Engine::AnimationCurve* easeInOut = Configs::Curves::EaseInOut();
    Engine::FrameRoutine routine =
        easeInOut ? CorCol::LerpValue01(_duration, *easeInOut, Engine::TimeScaleType::UNSCALED, apply)
                  : CorCol::LerpValue01(_duration, Engine::TimeScaleType::UNSCALED, apply);
    co_await AsyncTaskExtension::AwaitRoutine(*this, std::move(routine), token);
}

} // namespace Quillmoor::UI
