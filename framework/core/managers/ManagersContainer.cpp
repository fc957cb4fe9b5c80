#include "framework/core/managers/ManagersContainer.h"

#include <algorithm>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/OperationCanceled.h"
#include "engine/reactive/WaitUntilValue.h"

namespace Bramblekit::Core::ManagersCore {

Manager<>* ManagersContainer::Find(Engine::TypeId key) const {
    auto found = _registeredManagers.find(key);
    return found == _registeredManagers.end() ? nullptr : found->second.Get();
}

void ManagersContainer::Register(Engine::TypeId key, const std::string& fullName, Manager<>* manager) {
    // An entry whose manager was destroyed without unregistering gives way to the new one.
    auto found = _registeredManagers.find(key);
    if (found != _registeredManagers.end() && found->second) {
        Engine::Logger::Error(Engine::Format("[ManagersContainer]: Couldn't register manager {0} -> {1}! Another "
                                             "instance of this manager is already registered.",
                                             fullName, manager->GetSceneObject().GetName()));
        return;
    }
    _registeredManagers.insert_or_assign(key, Engine::Ref<Manager<>>(manager));
    _newRegisteredManager.SetValue(Engine::Ref<Manager<>>(manager));
}

void ManagersContainer::AddManagerToCatalog(Engine::TypeId managerType) {
    auto& catalog = _catalogedManagersTypes;
    if (std::find(catalog.begin(), catalog.end(), managerType) != catalog.end()) {
        Engine::Logger::Error(Engine::Format("[ManagersContainer]: Couldn't add {0} manager to catalog Another "
                                             "instance of this manager is already added.",
                                             Engine::TypeName::Full(managerType)));
        return;
    }
    catalog.push_back(managerType);
}

void ManagersContainer::RemoveManagerFromCatalog(Engine::TypeId managerType) {
    std::erase(_catalogedManagersTypes, managerType);
}

Engine::AsyncTask<Manager<>*> ManagersContainer::ResolveAsync(Engine::TypeId managerType, float timeOut) {
    if (Manager<>* registered = Find(managerType)) {
        co_return registered;
    }
    Engine::CancellationTokenSource timeout;
    timeout.CancelAfter(timeOut);
    // The wait subscribes right after the look-up, so no registration can slip in between, and
    // looks the class up again at every registration (only the exact class matches, not a
    // subclass); a waiter goes on inline from the registration. It asks the registry rather than
    // the registration it is told of: a waiter that goes on inline may register a manager of its
    // own, and that newer registration ends the dispatch of the older one before the waiters
    // after it heard of it.
    // The predicate is named outside the co_await: g++ 12 destroys a capturing lambda written
    // inside a co_await expression twice.
    auto isRegistered = [this, managerType](const Engine::Ref<Manager<>>&) { return Find(managerType) != nullptr; };
    try {
        co_await Engine::WaitUntilValue(_newRegisteredManager.AsReadOnly(), isRegistered, timeout.Token());
        // A registration that arrives after the deadline passed (resumed by another time-out
        // of the same moment) is late: the wait has timed out.
        if (!timeout.IsCancellationRequested()) {
            co_return Find(managerType);
        }
    } catch (const Engine::OperationCanceled&) {
        // Timed out: reported below.
    }
    Engine::Logger::Error(Engine::Format("[ManagersContainer]: Awaiting for {0} Manager timed out!",
                                         Engine::TypeName::Full(managerType)));
    co_return nullptr;
}

Engine::AsyncTask<> ManagersContainer::AllManagersRegistrationAwaiter() {
    const std::vector<Engine::TypeId> catalog = _catalogedManagersTypes;
    for (Engine::TypeId type : catalog) {
        co_await ResolveAsync(type, DEFAULT_TIMEOUT);
    }
}

std::vector<std::string> ManagersContainer::RegisteredManagerNames() const {
    std::vector<std::string> names;
    for (const auto& [type, manager] : _registeredManagers) {
        if (manager) {
            names.push_back(Engine::TypeName::Short(Engine::TypeName::Full(type)));
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace Bramblekit::Core::ManagersCore
