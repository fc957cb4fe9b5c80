// The entity system: a system that works on the entities of one archetype, those whose enabled
// components include every required one and none of the excluded ones (from its declarations).
// It is told of entities joining and leaving through OnEntityRegistered and OnEntityUnregistered.
//
// The calls are batched once per frame, after the world's registration update, removals first;
// an entity that leaves because it was disabled is reported at once.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reactive/Disposable.h"

#include "framework/core/ecs/BaseSystem.h"
#include "framework/core/ecs/ComponentTypes.h"
#include "framework/core/ecs/EcsReadOnlyList.h"

namespace Bramblekit::Core::ECS {

class EcsWorld;
class EntitiesArchetype;
class Entity;

class OnEntitySystem : public BaseSystem {
public:
    static constexpr size_t ENTITIES_BUFFER_CAPACITY = 64;

    /// Ties `handle` to the entity's bag in the archetype: it is disposed when the entity leaves
    /// (before OnEntityUnregistered) or when the system is disabled, whichever comes first. For
    /// an entity that is not a member it goes to the system's lifetime bag.
    void AddToEntityDisposable(Entity& entity, Engine::Disposable handle);
    /// As above, and held by `alsoIn` too (a component's own bag): whichever ends first
    /// disposes it.
    void AddToEntityDisposable(Entity& entity, Engine::DisposableBag& alsoIn, Engine::Disposable handle);

    /// The system's archetype; null before the first initialisation and once its world is
    /// destroyed. The same after re-enables.
    EntitiesArchetype* Archetype() const { return _world ? _archetype : nullptr; }
    const ComponentTypes& RequiredComponents() const { return *_requiredComponents; }
    const ComponentTypes& ExcludedComponents() const { return *_excludedComponents; }

protected:
    OnEntitySystem();

    /// The archetype's live member list (empty before the first initialisation).
    const EcsReadOnlyList<Entity>& AffectedEntities() const;

    virtual void OnEntityRegistered(Entity& entity) { (void)entity; }
    virtual void OnEntityUnregistered(Entity& entity) { (void)entity; }
    /// Components required (excluded) on top of the declared ones; none by default.
    virtual ComponentTypes AdditionalRequiredComponents() const { return {}; }
    virtual ComponentTypes AdditionalExcludedComponents() const { return {}; }

    void OnCreate() override;
    Engine::AsyncTask<> Initialization() override;
    void ClearLifetime() override;
    void OnSystemUpdateEntitiesRegistration() override;

private:
    void SubscribeToArchetype();
    /// Forgets `entity` in the joined-entities buffer, if it is there.
    void DropFromAdded(const Entity& entity);
    /// Every entity in the left-entities buffer forgets its first entry in the joined one, as
    /// DropFromAdded would one by one, in time linear in the two buffers (up to a sort).
    void DropLeftFromAdded();

    EntitiesArchetype* _archetype = nullptr;
    /// The world that owns `_archetype`: the archetype is gone with it.
    Engine::Ref<EcsWorld> _world;
    std::shared_ptr<ComponentTypes> _requiredComponents;
    std::shared_ptr<ComponentTypes> _excludedComponents;
    std::vector<Entity*> _newlyAddedEntitiesBuffer;
    std::vector<Entity*> _newlyRemovedEntitiesBuffer;
    /// DropLeftFromAdded's sorted copy of the left entities and which of them have cancelled a
    /// joined entry; kept to be reused.
    std::vector<Entity*> _leftSorted;
    std::vector<bool> _leftUsed;
};

} // namespace Bramblekit::Core::ECS
