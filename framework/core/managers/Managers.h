// The short way to the managers container for everyone else: resolve a manager by class at once
// or by awaiting it, and wait until every catalogued manager has registered.
#pragma once

#include "engine/async/AsyncTask.h"

#include "framework/core/managers/ManagersContainer.h"

namespace Bramblekit::Core::ManagersCore {

class Managers {
public:
    /// The registered manager of class T, or null (also while the container shuts down).
    template <class T> static T* Resolve() {
        ManagersContainer* container = ManagersContainer::Instance();
        return container ? container->Resolve<T>() : nullptr;
    }

    /// Waits up to 30 s of wall-clock time for T's registration; null on time-out.
    template <class T> static Engine::AsyncTask<T*> ResolveAsync() {
        ManagersContainer* container = ManagersContainer::Instance();
        if (!container) {
            co_return nullptr;
        }
        co_return co_await container->ResolveAsync<T>();
    }

    static Engine::AsyncTask<> AllManagersRegistration();
};

} // namespace Bramblekit::Core::ManagersCore
