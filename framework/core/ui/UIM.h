// The short way to the UI manager for game code: each operation resolves the manager and forwards
// the call, waiting for the manager's registration where it has to (up to the managers
// container's time-out), so callers hold no manager reference.
#pragma once

#include <string>

#include "engine/async/AsyncTask.h"
#include "engine/render/Color.h"

#include "framework/core/managers/Managers.h"
#include "framework/core/ui/TaskFactory.h"
#include "framework/core/ui/manager/UIManager.h"

namespace Bramblekit::Core::UI {

class UIM {
public:
    /// The entity of exactly class T once registered; null when the manager or the entity is
    /// not there in time.
    template <class T> static Engine::AsyncTask<T*> ResolveUIEntityAsync(float timeOut) {
        Manager::UIManager* manager = co_await UIManager();
        if (!manager) {
            co_return nullptr;
        }
        co_return co_await manager->ResolveUIEntityAsync<T>(timeOut);
    }

    template <class T>
    static Engine::AsyncTask<> ShowWindowWithTransition(std::string transitionKey, TaskFactory taskToAwait) {
        if (Manager::UIManager* manager = co_await UIManager()) {
            co_await manager->ShowWindowWithTransition<T>(std::move(transitionKey), std::move(taskToAwait));
        }
    }

    template <class T> static Engine::AsyncTask<> ShowWindow(bool withPreviousWindowCloseAnimation) {
        if (Manager::UIManager* manager = co_await UIManager()) {
            co_await manager->ShowWindow<T>(withPreviousWindowCloseAnimation);
        }
    }

    /// Sets the overlay colour at once; before the manager has registered it logs an error and
    /// changes nothing.
    static void SetFadeColor(Engine::Color newColor);
    static Engine::AsyncTask<> Fade(float duration);
    static Engine::AsyncTask<> FadeOut(float duration);

private:
    static Engine::AsyncTask<Manager::UIManager*> UIManager() {
        return ManagersCore::Managers::ResolveAsync<Manager::UIManager>();
    }
};

} // namespace Bramblekit::Core::UI
