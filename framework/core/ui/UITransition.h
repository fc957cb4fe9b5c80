// Base of the screen transitions: a full-screen canvas above every entity that runs its own
// animation, says when the old window may close and when the new one may open, and can hold the
// screen covered until a caller's task has completed. Concrete transitions override
// BeforeStart and Transition and use the panel sets.
#pragma once

#include <vector>

#include "engine/async/AsyncTask.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Signal.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"

#include "framework/core/ui/TaskFactory.h"
#include "framework/core/ui/UIPanel.h"
#include "framework/core/ui/UIWindow.h"
#include "framework/utilities/MBWithLog.h"

namespace Bramblekit::Core::UI {

class UITransition : public Utilities::MBWithLog {
public:
    /// Fired when the old window may disappear.
    Engine::Signal<> CloseCurrentWindow;
    /// Fired when the new window may appear.
    Engine::Signal<> OpenNextWindow;

    /// Runs one transition from `currentWindow` (may be null) to `nextWindow`; `taskToAwait`
    /// may be empty.
    Engine::AsyncTask<> PlayTransition(UIWindow* currentWindow, UIWindow* nextWindow, TaskFactory taskToAwait);

protected:
    virtual void BeforeStart() {}
    virtual Engine::AsyncTask<> Transition(UIWindow*, UIWindow*, TaskFactory) { co_return; }

    /// Shown window-dependent panels the next window does not name.
    std::vector<UIPanel*> GetClosingPanels() const;
    /// Shown window-dependent panels the next window names.
    std::vector<UIPanel*> GetStayingPanels() const;
    /// The registered panels the next window names that are not shown yet, in its order.
    std::vector<UIPanel*> GetOpeningPanels() const;

    void OnCreate() override;

private:
    /// Shown window-dependent panels, split by whether the next window names their class.
    std::vector<UIPanel*> ShownDependentPanels(bool named) const;
    bool NextWindowNames(const UIPanel& panel) const;

    Engine::Ref<UIWindow> _currentWindow;
    Engine::Ref<UIWindow> _nextWindow;
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::GraphicRaycaster> _graphicRaycaster;
};

} // namespace Bramblekit::Core::UI
