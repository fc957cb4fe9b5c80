// The registry of managers: managers register under their class once initialised, and any code
// resolves one by class, at once or by awaiting its registration with a wall-clock time-out. The
// catalogue lists the manager classes that currently exist, so start-up can wait for all of them.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/AsyncTask.h"
#include "engine/core/Format.h"
#include "engine/core/Logger.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"
#include "engine/reactive/ObservableValue.h"

#include "framework/core/managers/ManagerBase.h"
#include "framework/utilities/Singleton.h"

namespace Bramblekit::Core::ManagersCore {

class ManagersContainer : public Utilities::Singleton<ManagersContainer> {
public:
    /// Seconds of wall-clock time an asynchronous resolve waits by default.
    static constexpr float DEFAULT_TIMEOUT = 30.f;

    /// True while the container can be used (not shutting down); never logs.
    static bool IsAvailable() { return !_shuttingDown; }

    template <class T> void RegisterManager(T* manager);
    template <class T> void UnregisterManager(T* manager);
    /// The manager registered under T, or null.
    template <class T> T* Resolve() const;
    /// Waits for T's registration for up to `timeOut` wall-clock seconds; null on time-out.
    template <class T> Engine::AsyncTask<T*> ResolveAsync(float timeOut = DEFAULT_TIMEOUT);

    void AddManagerToCatalog(Engine::TypeId managerType);
    void RemoveManagerFromCatalog(Engine::TypeId managerType);
    /// Ends when every catalogued manager has registered or timed out, one after the other.
    Engine::AsyncTask<> AllManagersRegistrationAwaiter();

    /// Short class names of the registered managers, sorted.
    std::vector<std::string> RegisteredManagerNames() const;

private:
    Engine::AsyncTask<Manager<>*> ResolveAsync(Engine::TypeId managerType, float timeOut);
    void Register(Engine::TypeId key, const std::string& fullName, Manager<>* manager);
    Manager<>* Find(Engine::TypeId key) const;

    std::map<Engine::TypeId, Engine::Ref<Manager<>>> _registeredManagers;
    Engine::ObservableValue<Engine::Ref<Manager<>>> _newRegisteredManager;
    // Kept in the order the classes were added, so the start-up wait walks them predictably.
    std::vector<Engine::TypeId> _catalogedManagersTypes;
};

template <class T> void ManagersContainer::RegisterManager(T* manager) {
    if (manager == nullptr) {
        throw std::invalid_argument("manager");
    }
    Register(Engine::TypeName::Id<T>(), Engine::TypeName::Full<T>(), manager);
}

template <class T> void ManagersContainer::UnregisterManager(T* manager) {
    if (manager == nullptr) {
        throw std::invalid_argument("manager");
    }
    _registeredManagers.erase(Engine::TypeName::Id<T>());
}

template <class T> T* ManagersContainer::Resolve() const {
    return dynamic_cast<T*>(Find(Engine::TypeName::Id<T>()));
}

template <class T> Engine::AsyncTask<T*> ManagersContainer::ResolveAsync(float timeOut) {
    Manager<>* manager = co_await ResolveAsync(Engine::TypeName::Id<T>(), timeOut);
    co_return dynamic_cast<T*>(manager);
}

} // namespace Bramblekit::Core::ManagersCore
