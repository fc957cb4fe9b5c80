/*
 * Puts up the round's two windows: the gameplay window directly by its type, the round-end window
 * by resolving it first and giving it the outcome before its transition starts.
 */
#include "game/ui/RoundScreens.h"

#include <stdexcept>

#include "framework/core/ui/UIM.h"

#include "game/ui/UIWGameplay.h"
#include "game/ui/UIWRoundEnd.h"

namespace Quillmoor::UI {

using Bramblekit::Core::UI::UIM;

Engine::AsyncTask<> RoundScreens::ShowGameplay() {
    return UIM::ShowWindowWithTransition<UIWGameplay>(CROSS_FADE, nullptr);
}

Engine::AsyncTask<> RoundScreens::ShowRoundEnd(AppManagers::RoundOutcome outcome, float timeOut) {
    UIWRoundEnd* window = co_await UIM::ResolveUIEntityAsync<UIWRoundEnd>(timeOut);
    if (window == nullptr) {
        throw std::runtime_error("the round-end window did not register in time");
    }
    window->SetData(std::move(outcome));
    // The transition's task is dropped, so ShowRoundEnd completes without waiting for the fade.
    window->ShowWithTransition(CROSS_FADE, nullptr).Forget();
}

} // namespace Quillmoor::UI
