/*
 * Carries a component's enabled state into its entity's mask: creation finds or adds the entity
 * and lists the component there, then each switch while listed sets or clears its class's bit for
 * the world's next registration update.
 */
#include "framework/core/ecs/EntityComponent.h"

#include <cassert>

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
        // Throws for a second component of the same class, so `_listed` stays false and OnEnable
        // and OnDisable return at once.
        parent->ListComponent(*this);
        _listed = true;
    }
}

void EntityComponent<void>::OnEnable() {
    if (!_listed) {
        return;
    }
    OnComponentEnable();
    if (_listingEntity != nullptr) {
        _listingEntity->AddComponent(ComponentId());
    }
    JoinActiveComponents();
}

void EntityComponent<void>::OnDisable() {
    if (!_listed) {
        return;
    }
    LeaveActiveComponents();
    _lifetimeDisposables.Clear();
    // Null once the entity has been destroyed: the class's list is still left above, but no mask
    // remains to update.
    if (_listingEntity != nullptr) {
        _listingEntity->RemoveComponent(ComponentId());
    }
    OnComponentDisable();
}

void EntityComponent<void>::OnDestroy() {
    if (_listingEntity != nullptr) {
        _listingEntity->UnlistComponent(*this);
    }
}

int EntityComponent<void>::ComponentIdOf(Engine::TypeId componentType) {
    return EcsWorld::GetEntityComponentID(componentType);
}

int EntityComponent<void>::AssignComponentId() {
    // The run-time class, not this base, picks the id; caching it spares later switches the
    // world's lookup.
    const int id = ComponentIdOf(Engine::TypeId(typeid(*this)));
    assert(id <= INT16_MAX && "more component classes than ids");
    _componentId = int16_t(id);
    return id;
}

} // namespace Bramblekit::Core::ECS
