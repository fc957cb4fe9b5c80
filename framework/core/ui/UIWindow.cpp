/*
 * Passes a window's request to be shown through a keyed transition on to its UI manager, doing
 * nothing when that reference is null.
 */
#include "framework/core/ui/UIWindow.h"

#include "framework/core/ui/manager/UIManager.h"

namespace Bramblekit::Core::UI {

Engine::AsyncTask<> UIWindow::ShowWithTransition(std::string transitionKey, TaskFactory taskToAwait) {
    if (Manager::UIManager* manager = _uiManager.Get()) {
        co_await manager->ShowWindowWithTransition(this, std::move(transitionKey), std::move(taskToAwait));
    }
}

} // namespace Bramblekit::Core::UI
