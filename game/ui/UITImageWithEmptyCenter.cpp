/*
 * Covers the screen, swaps the windows behind the cover and uncovers it again, strictly in that
 * order. SetScale does all the scaling: BeforeStart puts the image at rest, and ScaleBetween
 * drives it both ways.
 */
#include "game/ui/UITImageWithEmptyCenter.h"

#include <algorithm>

#include "engine/async/WhenAll.h"

#include "framework/core/extensions/AsyncTaskExtension.h"
#include "framework/utilities/CorCol.h"

#include "game/ui/UIWait.h"

namespace Quillmoor::UI {

using Bramblekit::Core::Extensions::AsyncTaskExtension;
using Bramblekit::Utilities::CorCol;

void UITImageWithEmptyCenter::SetScale(float scale) {
    if (Engine::SceneObject* image = _scaledRT.Get()) {
        image->GetTransform().SetLocalScale(glm::vec3(scale));
    }
}

void UITImageWithEmptyCenter::BeforeStart() {
    SetScale(_notFilledScale);
    _filledO->SetActive(false);
}

Engine::AsyncTask<> UITImageWithEmptyCenter::ScaleBetween(float from, float to) {
    // The clamp keeps the scale between the two ends even if the routine reports a value past 1.
    auto apply = [this, from, to](float c) { SetScale(from + (to - from) * std::clamp(c, 0.f, 1.f)); };
    co_await AsyncTaskExtension::AwaitRoutine(*this, CorCol::LerpValue01(_oneWayDuration, apply));
}

Engine::AsyncTask<> UITImageWithEmptyCenter::Transition(Bramblekit::Core::UI::UIWindow*,
                                                        Bramblekit::Core::UI::UIWindow*,
                                                        Bramblekit::Core::UI::TaskFactory taskToAwait) {
    co_await ScaleBetween(_notFilledScale, _filledScale);
    // The centre must be closed before the two window events, or the swap would show through it.
    _filledO->SetActive(true);
    CloseCurrentWindow.Execute();
    OpenNextWindow.Execute();
    // The longer of the two decides: with a minimum of 0.5 seconds, a task of 0.2 keeps the cover
    // for 0.5 and one of 3 keeps it for 3.
    co_await Engine::WhenAll(taskToAwait(), UIWait::Scaled(_hiddenDuration));
    _filledO->SetActive(false);
    co_await ScaleBetween(_filledScale, _notFilledScale);
}

} // namespace Quillmoor::UI
