// The base of ECS systems: a scene component that the world catalogues from its creation to its
// destruction. Each enable starts an asynchronous initialisation; when it completes the system
// joins the world's active list and receives the world's frame hooks until it is disabled.
//
// Class-level declarations: a system class overrides `Declare`, calls the `Declare` of the class
// it derives from first, then adds its own, e.g.
//     void Declare(SystemDeclarations& declare) const override {
//         OnEntitySystem::Declare(declare);
//         declare.Add(SystemExecutionOrder{-3})
//             .Add(SystemTags{{"gameplay"}})
//             .Add(OnEntitiesWithComponents::Of<CCube, CWaypoint>());
//     }
// A subclass that does not override it has its parent's declarations; one that does adds to
// them (a later execution order replaces an earlier one). `Declare` describes the class and must
// not read instance state. Automatic creation is declared apart, with RegisterAutomatically<S>.
#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/async/AsyncTask.h"
#include "engine/reactive/DisposableBag.h"
#include "engine/reactive/ObservableValue.h"

#include "framework/core/ecs/SystemDeclarations.h"
#include "framework/utilities/MBSystemWithLog.h"

namespace Bramblekit::Core::ECS {

class BaseSystem : public Utilities::MBSystemWithLog {
public:
    int8_t ExecutionOrder() const { return _executionOrder; }
    /// Tags of every declaration, without duplicates, in declaration order.
    const std::vector<std::string>& Tags() const { return _tags; }
    /// System classes of every RequireAnotherSystems declaration, without duplicates.
    const std::vector<const std::type_info*>& RequiredSystems() const { return _requiredSystems; }
    /// Becomes true when the first initialisation has completed and stays true.
    const Engine::ReadOnlyObservableValue<bool>& Initialized() const { return _initialized; }
    bool IsInitialized() const { return _initialized.Value(); }

    /// Adds a system of every class declared with RegisterAutomatically that the world's
    /// catalogue lacks to the world's scene object. The engine runs it once per run, right after
    /// the first scene has loaded.
    static void RegisterAutomatically();

protected:
    BaseSystem() = default;

    virtual void Declare(SystemDeclarations& declare) const { (void)declare; }
    /// What this class declared, collected on creation.
    const SystemDeclarations& Declarations() const { return _declarations; }

    /// Subscriptions that live while the system is enabled: cleared on disable and at quit.
    Engine::DisposableBag& LifetimeDisposables() { return _lifetimeDisposables; }
    /// Logs an error for each required system the world's catalogue lacks; true if none is.
    bool CheckRequiredSystems() const;

    // Engine handlers. Subclasses that override one run this base's version as part of theirs.
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    /// Runs after every enable; the system joins the active list once it completes.
    virtual Engine::AsyncTask<> Initialization();
    /// Disposes what lives for the enabled period (on disable and at quit): the lifetime bag,
    /// and in subclasses whatever else they tie to that period.
    virtual void ClearLifetime() { _lifetimeDisposables.Clear(); }
    /// True while no disable (or further enable) has happened since the enable that started
    /// the initialisation that read `enableCount`: an initialisation goes on only while it is.
    bool IsCurrentEnable(uint32_t enableCount) const { return enableCount == _enableCount; }
    uint32_t EnableCount() const { return _enableCount; }

    // Hooks for concrete systems; all do nothing by default.
    virtual void OnSystemUpdateEntitiesRegistration() {}
    virtual Engine::AsyncTask<> OnSystemEnable() { return {}; }
    virtual void OnSystemDisable() {}
    virtual void OnSystemPreUpdate() {}
    virtual void OnSystemUpdate() {}
    virtual void OnSystemPostUpdate() {}
    virtual void OnSystemPreFixedUpdate() {}
    virtual void OnSystemFixedUpdate() {}
    virtual void OnSystemPostFixedUpdate() {}
    virtual void OnSystemPreLateUpdate() {}
    virtual void OnSystemLateUpdate() {}
    virtual void OnSystemPostLateUpdate() {}

private:
    // The world calls the frame hooks directly.
    friend class EcsWorld;

    Engine::AsyncTask<> InitializeAndActivate();
    /// This system is the one the world's catalogue holds for its class (not a refused second).
    bool IsCataloguedItself() const;

    SystemDeclarations _declarations;
    int8_t _executionOrder = 0;
    std::vector<std::string> _tags;
    std::vector<const std::type_info*> _requiredSystems;
    Engine::DisposableBag _lifetimeDisposables;
    Engine::ObservableValue<bool> _initialized{false};
    uint32_t _enableCount = 0;
};

} // namespace Bramblekit::Core::ECS
