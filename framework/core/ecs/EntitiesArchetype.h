// The live set of registered entities whose masks hold every required component and none of the
// excluded ones. Entity systems subscribe to its three signals to learn when entities join and
// leave, and every member has a DisposableBag of its own that is cleared the moment it leaves.
#pragma once

#include <utility>
#include <vector>

#include "engine/reactive/DisposableBag.h"
#include "engine/reactive/Signal.h"

#include "framework/core/ecs/EcsReadOnlyList.h"
#include "framework/core/ecs/Entity.h"
#include "framework/utilities/BitSet.h"
#include "framework/utilities/DisposablesPool.h"

namespace Bramblekit::Core::ECS {

class EntitiesArchetype {
public:
    EntitiesArchetype(Utilities::BitSet requiredComponentsMask, Utilities::BitSet excludedComponentsMask,
                      int cacheSize);
    EntitiesArchetype(const EntitiesArchetype&) = delete;
    EntitiesArchetype& operator=(const EntitiesArchetype&) = delete;

    /// Fired after an entity has joined.
    const Engine::Signal<Entity*>& OnEntityAdded() const { return _onEntityAdded; }
    /// Fired after an entity has left because it was unregistered from the world (disabled).
    const Engine::Signal<Entity*>& OnEntityRemovedForced() const { return _onEntityRemovedForced; }
    /// Fired after an entity has left because its mask no longer fits.
    const Engine::Signal<Entity*>& OnEntityRemoved() const { return _onEntityRemoved; }

    /// The members, in list order (swap removal).
    const EcsReadOnlyList<Entity>& SuitableEntities() const { return _suitableEntities; }
    bool Contains(const Entity& entity) const { return Find(entity) != nullptr; }
    /// Room before the next expansion; doubles with each.
    int CurrentCapacity() const { return _currentCapacity; }
    int PoolCapacity() const { return _disposablesPool.Capacity(); }

private:
    friend class EcsWorld;
    friend class OnEntitySystem;

    /// Excluded components veto; otherwise every required one must be there.
    bool CheckIfSuitable(const Utilities::BitSet& checkBitSet) const;
    /// A change of these components can change whether an entity fits: they are required or
    /// excluded here. An entity whose other components changed keeps its membership.
    bool IsAffectedBy(const Utilities::BitSet& changedComponents) const {
        return _relevantComponentsMask.IsIntersectWith(changedComponents);
    }
    void AddEntity(Entity& entity);
    void RemoveEntity(Entity& entity, bool forced);
    /// Brings the entity's membership in line with its mask. `forced` means the entity is
    /// leaving the world: it then fits no archetype, whatever its mask.
    void CheckEntityUpdate(Entity& entity, bool forced);
    /// The member's bag, or null for an entity that is not a member. A member's bag is taken
    /// from the pool when first asked for: most members never hold a subscription.
    Engine::DisposableBag* GetEntityDisposable(const Entity& entity);
    /// Clears every member's bag and forgets the members without firing anything (quit).
    void Dispose();
    /// Clears every member's bag; the members stay.
    void ClearEntityDisposables();
    void Expand();
    /// Appends every entity that joins to `joined` and every one that leaves because its mask
    /// no longer fits to `left`, before the signals fire: an entity system's buffers, filled
    /// without a signal dispatch per entity. Appending runs none of the system's code, so a
    /// buffer may stop being watched at any time.
    void Watch(std::vector<Entity*>& joined, std::vector<Entity*>& left);
    void Unwatch(const std::vector<Entity*>& joined);

    struct Membership {
        const Entity* entity = nullptr;
        /// The number of the entity's bag in the pool; -1 until the bag is first asked for.
        int bag = -1;
        /// The entity's slot in `_suitableEntities`.
        int slot = -1;
    };
    /// The entity's membership, or null for an entity that is not a member.
    const Membership* Find(const Entity& entity) const;
    Membership* Find(const Entity& entity) { return const_cast<Membership*>(std::as_const(*this).Find(entity)); }
    /// The entity's entry in the membership table, which grows to hold its id.
    Membership& Slot(const Entity& entity) {
        const auto id = size_t(entity._memberId);
        return id < _memberships.size() ? _memberships[id] : GrowSlots(id);
    }
    Membership& GrowSlots(size_t id);
    /// Returns the member's bag to the pool, if it has taken one.
    void ReturnBagOf(const Membership& membership);

    struct Watcher {
        std::vector<Entity*>* joined;
        std::vector<Entity*>* left;
    };

    Engine::Signal<Entity*> _onEntityAdded;
    Engine::Signal<Entity*> _onEntityRemovedForced;
    Engine::Signal<Entity*> _onEntityRemoved;
    Utilities::BitSet _requiredComponentsMask;
    Utilities::BitSet _excludedComponentsMask;
    /// Required and excluded together.
    Utilities::BitSet _relevantComponentsMask;
    int _currentCapacity;
    EcsReadOnlyList<Entity> _suitableEntities;
    Utilities::DisposablesPool _disposablesPool;
    // Indexed by the entities' member ids: joining, leaving and the membership test are one
    // array access each, and stop allocating once every id has been seen.
    std::vector<Membership> _memberships;
    std::vector<Watcher> _watchers;
};

// The checks of every registration update, inline: they run per changed entity and archetype.

inline bool EntitiesArchetype::CheckIfSuitable(const Utilities::BitSet& checkBitSet) const {
    if (_excludedComponentsMask.IsIntersectWith(checkBitSet)) {
        return false;
    }
    return _requiredComponentsMask.IsSubsetOf(checkBitSet);
}

inline const EntitiesArchetype::Membership* EntitiesArchetype::Find(const Entity& entity) const {
    const auto id = size_t(entity._memberId);
    if (id < _memberships.size() && _memberships[id].entity == &entity) {
        return &_memberships[id];
    }
    return nullptr;
}

inline void EntitiesArchetype::CheckEntityUpdate(Entity& entity, bool forced) {
    const bool member = Contains(entity);
    const bool fits = !forced && CheckIfSuitable(entity.ComponentsBitSet());
    if (member && !fits) {
        RemoveEntity(entity, forced);
    } else if (!member && fits) {
        AddEntity(entity);
    }
}

} // namespace Bramblekit::Core::ECS
