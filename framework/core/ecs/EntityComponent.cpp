#include "framework/core/ecs/EntityComponent.h"

#include "framework/core/ecs/EcsWorld.h"
#include "framework/core/ecs/Entity.h"

namespace Bramblekit::Core::ECS {

void EntityComponent<void>::OnCreate() {
    ECS::Entity* entity = GetComponent<ECS::Entity>();
    if (entity == nullptr) {
        entity = GetSceneObject().AddComponent<ECS::Entity>();
    }
    _parentEntity = entity;
    OnComponentCreation();
    if (ECS::Entity* parent = _parentEntity.Get()) {
        parent->ListComponent(*this);
        _listed = true;
    }
}

void EntityComponent<void>::OnEnable() {
    if (!_listed) {
        return;
    }
    OnComponentEnable();
    if (ECS::Entity* parent = _parentEntity.Get()) {
        parent->AddComponent(ComponentId());
    }
    JoinActiveComponents();
}

void EntityComponent<void>::OnDisable() {
    if (!_listed) {
        return;
    }
    LeaveActiveComponents();
    _lifetimeDisposables.Clear();
    if (ECS::Entity* parent = _parentEntity.Get()) {
        parent->RemoveComponent(ComponentId());
    }
    OnComponentDisable();
}

void EntityComponent<void>::OnDestroy() {
    if (ECS::Entity* parent = _parentEntity.Get(); parent && _listed) {
        parent->UnlistComponent(*this);
    }
}

int EntityComponent<void>::ComponentIdOf(Engine::TypeId componentType) {
    return EcsWorld::GetEntityComponentID(componentType);
}

int EntityComponent<void>::AssignComponentId() {
    _componentId = ComponentIdOf(Engine::TypeId(typeid(*this)));
    return _componentId;
}

} // namespace Bramblekit::Core::ECS
