// `Manager<T>`: the base of a game service of class T (T is the concrete class itself). Each time
// it is enabled it runs `ManagerInitialization()` and then registers with the managers container,
// unless it was disabled meanwhile (only the latest enable's initialisation registers); each
// disable unregisters it. Concrete managers override `ManagerInitialization` and
// `OnManagerDisable`, never the engine callbacks, which this base owns (declaring one is logged
// as an error at construction).
#pragma once

#include <cstdint>

#include "engine/async/AsyncTask.h"
#include "engine/core/Format.h"
#include "engine/core/Logger.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"
#include "engine/reactive/DisposableBag.h"

#include "framework/core/managers/DeclaredCallbacks.h"
#include "framework/core/managers/ManagerBase.h"
#include "framework/core/managers/ManagersContainer.h"

namespace Bramblekit::Core::ManagersCore {

template <class T> class Manager : public Manager<> {
public:
    /// The registered manager of class T, or null (also when the container is gone at quit).
    static T* Resolve() {
        ManagersContainer* container = ManagersContainer::IsAvailable() ? ManagersContainer::Instance() : nullptr;
        return container ? container->Resolve<T>() : nullptr;
    }

protected:
    Manager() { ReportReservedCallbacks(); }

    /// Prepares the manager; it registers once this completes. May await other managers.
    virtual Engine::AsyncTask<> ManagerInitialization() { co_return; }
    /// Undoes what the manager set up; runs last when it is disabled.
    virtual void OnManagerDisable() {}

    /// Registers now, before the initialisation has finished (not while disabled).
    void ForceRegistration();
    /// Refuses registration until the next enable (missing configuration, say).
    void AbortRegistration();

    /// Subscriptions that live while the manager is enabled; cleared on disable and on abort.
    Engine::DisposableBag LifetimeDisposables;

    void OnCreate() override;
    void OnEnable() override { EnableSequence(); }
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::AsyncTask<> EnableSequence();
    static void ReportReservedCallbacks();
    static ManagersContainer* Container() {
        return ManagersContainer::IsAvailable() ? ManagersContainer::Instance() : nullptr;
    }

    bool _skipRegistrationOnEnable = false;
    /// Counts enables and disables, so an initialisation can tell that its enable is over.
    uint32_t _enableChanges = 0;
};

template <class T> void Manager<T>::ReportReservedCallbacks() {
    for (const auto& callback : Detail::DeclaredCallbacks<T>()) {
        if (callback.declared) {
            Engine::Logger::Error(
                Engine::Format("[Manager]: Prohibited method declared! Manager = {0}; methodName = {1}",
                               Engine::TypeName::Full<T>(), callback.name));
        }
    }
}

template <class T> void Manager<T>::OnCreate() {
    if (ManagersContainer* container = Container()) {
        container->AddManagerToCatalog(Engine::TypeId(typeid(*this)));
    }
}

template <class T> Engine::AsyncTask<> Manager<T>::EnableSequence() {
    const uint32_t thisEnable = ++_enableChanges;
    _skipRegistrationOnEnable = false;
    co_await ManagerInitialization();
    if (!_skipRegistrationOnEnable && thisEnable == _enableChanges) {
        if (ManagersContainer* container = Container()) {
            container->RegisterManager<T>(static_cast<T*>(this));
        }
    }
}

template <class T> void Manager<T>::OnDisable() {
    ++_enableChanges;
    if (ManagersContainer* container = Container()) {
        container->UnregisterManager<T>(static_cast<T*>(this));
    }
    LifetimeDisposables.Clear();
    OnManagerDisable();
}

template <class T> void Manager<T>::OnDestroy() {
    if (ManagersContainer* container = Container()) {
        container->RemoveManagerFromCatalog(Engine::TypeId(typeid(*this)));
    }
}

template <class T> void Manager<T>::ForceRegistration() {
    _skipRegistrationOnEnable = true;
    ManagersContainer* container = Container();
    if (!container || !IsActiveAndEnabled()) {
        return;
    }
    if (container->Resolve<T>() != nullptr) {
        Engine::Logger::Info(
            Engine::Format("[Manager]: Manager {0} is already registered.", Engine::TypeName::Full<T>()));
        return;
    }
    container->RegisterManager<T>(static_cast<T*>(this));
}

template <class T> void Manager<T>::AbortRegistration() {
    _skipRegistrationOnEnable = true;
    LifetimeDisposables.Clear();
    if (ManagersContainer* container = Container()) {
        container->UnregisterManager<T>(static_cast<T*>(this));
    }
}

} // namespace Bramblekit::Core::ManagersCore
