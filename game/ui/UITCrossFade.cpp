/*
 * Runs two overlapping fades over canvas groups collected at the start. Transition starts the
 * closing phase without waiting for it, waits for the opening's start time and the caller's task,
 * then opens the next window and fades it in. The closing phase raises CloseCurrentWindow by
 * itself when its fade ends, so the old window can close before or after the new one opens.
 */
#include "game/ui/UITCrossFade.h"

#include <algorithm>

#include "framework/core/extensions/AsyncTaskExtension.h"
#include "framework/utilities/CorCol.h"

#include "game/ui/UIWait.h"

namespace Quillmoor::UI {

using Bramblekit::Core::Extensions::AsyncTaskExtension;
using Bramblekit::Core::UI::UIPanel;
using Bramblekit::Core::UI::UIWindow;
using Bramblekit::Utilities::CorCol;

UITCrossFade::Groups UITCrossFade::GroupsOf(const std::vector<UIPanel*>& panels, UIWindow* window) {
    Groups groups;
    for (UIPanel* panel : panels) {
        groups.emplace_back(panel->CG());
    }
    if (window) {
        groups.emplace_back(window->CG());
    }
    return groups;
}

Engine::AsyncTask<> UITCrossFade::FadeAll(Groups groups, float duration, float from, float to) {
    std::vector<Engine::AsyncTask<>> fades;
    for (const Engine::Ref<Engine::CanvasGroup>& group : groups) {
        auto apply = [group, from, to](float c) {
            // The group is checked at each step, so one destroyed during the fade is skipped while
            // the others go on.
            if (group) {
                group->SetAlpha(from + (to - from) * std::clamp(c, 0.f, 1.f));
            }
        };
        fades.push_back(AsyncTaskExtension::AwaitRoutine(*this, CorCol::LerpValue01(duration, apply)));
    }
    co_await AsyncTaskExtension::WhenAllFailFast(std::move(fades));
}

Engine::AsyncTask<> UITCrossFade::ClosingPhase(Groups groups, float duration) {
    co_await FadeAll(std::move(groups), duration, 1.f, 0.f);
    CloseCurrentWindow.Execute();
}

Engine::AsyncTask<> UITCrossFade::Transition(UIWindow* currentWindow, UIWindow* nextWindow,
                                             Bramblekit::Core::UI::TaskFactory taskToAwait) {
    const Groups closing = GroupsOf(GetClosingPanels(), currentWindow);
    const Groups opening = GroupsOf(GetOpeningPanels(), nextWindow);
    // With a duration of 2, a closing end of 0.6 and an opening start of 0.4, the closing fade
    // takes 1.2 seconds and the opening one starts at 0.8 and takes 1.2, so they overlap for 0.4
    // seconds.
    const float fadeDuration = _duration * _closingWindowFadeEnd;
    const float unfadeDuration = _duration - _duration * _openingWindowFadeStart;
    const float unfadeStartTime = _duration - unfadeDuration;

    Engine::AsyncTask<> closingPhase = ClosingPhase(closing, fadeDuration);
    co_await UIWait::Scaled(unfadeStartTime);
    // A task that takes time delays the opening by that much, because the new window opens and its
    // fade starts only after it.
    co_await taskToAwait();
    OpenNextWindow.Execute();
    Engine::AsyncTask<> openingPhase = FadeAll(opening, unfadeDuration, 0.f, 1.f);
    // This wait equals the opening fade's length and is counted from its start, not from the start
    // of the transition.
    co_await UIWait::Scaled(_duration - unfadeStartTime);
    // What left is hidden by now, or about to be; it must be opaque at its next show.
    for (const Engine::Ref<Engine::CanvasGroup>& group : closing) {
        if (group) {
            group->SetAlpha(1.f);
        }
    }
    // Both phases are awaited last, so the transition does not finish while either fade is still
    // running.
    co_await closingPhase;
    co_await openingPhase;
}

} // namespace Quillmoor::UI
