// The bases of ECS components: `EntityComponent<>` ties a component to the Entity on its scene
// object and keeps the entity's mask in step with its enabled state; `EntityComponent<T>`
// (`class CCube : public EntityComponent<CCube>`) adds the class's id and list of enabled ones.
//
// The engine callbacks belong to these bases; components override OnComponentCreation,
// OnComponentEnable and OnComponentDisable. Inside a component class the name `Entity` is the
// accessor below; name the class as `ECS::Entity` there.
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "engine/core/TypeName.h"
#include "engine/reactive/DisposableBag.h"

#include "framework/core/ecs/EcsReadOnlyList.h"
#include "framework/utilities/MBWithLog.h"

namespace Bramblekit::Core::ECS {

class Entity;

template <class T = void> class EntityComponent;

template <> class EntityComponent<void> : public Utilities::MBWithLog {
public:
    /// Subscriptions that live while the component is enabled; cleared on every disable.
    Engine::DisposableBag& LifetimeDisposables() { return _lifetimeDisposables; }
    /// The entity on the same scene object; null before creation or once it is destroyed.
    ECS::Entity* Entity() const { return _parentEntity.Get(); }

    /// Switch the component on or off; nothing happens when it already is.
    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }

protected:
    EntityComponent() = default;

    virtual void OnComponentCreation() {}
    /// Runs before the entity's mask changes.
    virtual void OnComponentEnable() {}
    /// Runs last, after the lifetime bag has been cleared and the mask changed.
    virtual void OnComponentDisable() {}

    void OnCreate() final;
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

    static int ComponentIdOf(Engine::TypeId componentType);

private:
    friend class ECS::Entity;
    template <class> friend class EntityComponent;

    virtual void JoinActiveComponents() = 0;
    virtual void LeaveActiveComponents() = 0;
    /// The id of this component's run-time class.
    int ComponentId() { return _componentId >= 0 ? _componentId : AssignComponentId(); }
    int AssignComponentId();

    // What a switch on or off reads comes first, next to the engine's own switches.
    /// The entity whose list holds this component, which keeps its mask in step: a plain
    /// pointer, which the entity clears when it is destroyed or unlists the component, so a
    /// switch does not visit the shared liveness block behind `_parentEntity`.
    ECS::Entity* _listingEntity = nullptr;
    int16_t _componentId = -1;
    /// False for a second component of one class on an entity: refused, it stays inert.
    bool _listed = false;
    /// Where this component sits in its class's list of enabled ones while enabled.
    int32_t _activeSlot = -1;
    Engine::DisposableBag _lifetimeDisposables;
    Engine::Ref<ECS::Entity> _parentEntity;
};

template <class T> class EntityComponent : public EntityComponent<void> {
public:
    static constexpr int ACTIVE_COMPONENTS_CAPACITY = 64;

    /// The class's component id, assigned on first request.
    static int ID();
    /// Every enabled component of class T, on any entity.
    static const EcsReadOnlyList<T>& GetAllComponents() { return ALL_ACTIVE_COMPONENTS; }

protected:
    EntityComponent() = default;

private:
    void JoinActiveComponents() final {
        (void)_resetRegistered;
        _activeSlot = ALL_ACTIVE_COMPONENTS.Count();
        ALL_ACTIVE_COMPONENTS.Add(static_cast<T*>(this));
    }
    void LeaveActiveComponents() final {
        if (T* moved = ALL_ACTIVE_COMPONENTS.RemoveAt(_activeSlot)) {
            static_cast<EntityComponent<void>*>(moved)->_activeSlot = _activeSlot;
        }
    }

    static inline int _id = -1;
    static inline EcsReadOnlyList<T> ALL_ACTIVE_COMPONENTS{ACTIVE_COMPONENTS_CAPACITY};
    // Ids and lists start afresh with every runtime, as the id table does.
    static inline const bool _resetRegistered = Engine::StaticState::OnReset([] {
        _id = -1;
        ALL_ACTIVE_COMPONENTS = EcsReadOnlyList<T>(ACTIVE_COMPONENTS_CAPACITY);
    });
};

template <class T> int EntityComponent<T>::ID() {
    (void)_resetRegistered;
    if (_id < 0) {
        _id = ComponentIdOf(Engine::TypeName::Id<T>());
    }
    return _id;
}

} // namespace Bramblekit::Core::ECS
