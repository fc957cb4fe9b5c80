// The cross-fade transition: the old window and the panels that leave with it fade out while the
// new window and the panels that come with it fade in, each phase placed within the total
// duration by a fraction; the old window closes when its fade ends, the new one opens once the
// caller's task is done.
#pragma once

#include <vector>

#include "engine/ui/CanvasGroup.h"

#include "framework/core/ui/UITransition.h"

namespace Quillmoor::UI {

class UITCrossFade final : public Bramblekit::Core::UI::UITransition {
public:
    /// `closingWindowFadeEnd`: end of the closing fade as a fraction of `duration`;
    /// `openingWindowFadeStart`: start of the opening fade as a fraction of it.
    explicit UITCrossFade(float closingWindowFadeEnd = 1.f, float openingWindowFadeStart = 0.f, float duration = 1.f)
        : _closingWindowFadeEnd(closingWindowFadeEnd), _openingWindowFadeStart(openingWindowFadeStart),
          _duration(duration) {}

protected:
    Engine::AsyncTask<> Transition(Bramblekit::Core::UI::UIWindow* currentWindow,
                                   Bramblekit::Core::UI::UIWindow* nextWindow,
                                   Bramblekit::Core::UI::TaskFactory taskToAwait) override;

private:
    using Groups = std::vector<Engine::Ref<Engine::CanvasGroup>>;

    /// The canvas groups of `panels` and of `window` (when set).
    static Groups GroupsOf(const std::vector<Bramblekit::Core::UI::UIPanel*>& panels,
                           Bramblekit::Core::UI::UIWindow* window);
    /// Fades every group from `from` to `to` over `duration` seconds of scaled time, together.
    Engine::AsyncTask<> FadeAll(Groups groups, float duration, float from, float to);
    Engine::AsyncTask<> ClosingPhase(Groups groups, float duration);

    float _closingWindowFadeEnd;
    float _openingWindowFadeStart;
    float _duration;
};

} // namespace Quillmoor::UI
