#include "framework/core/ecs/EntitiesArchetype.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "framework/core/ecs/Entity.h"

namespace Bramblekit::Core::ECS {

EntitiesArchetype::EntitiesArchetype(Utilities::BitSet requiredComponentsMask, Utilities::BitSet excludedComponentsMask,
                                     int cacheSize)
    : _requiredComponentsMask(std::move(requiredComponentsMask)),
      _excludedComponentsMask(std::move(excludedComponentsMask)), _currentCapacity(cacheSize),
      _suitableEntities(cacheSize), _disposablesPool(cacheSize) {
    _memberships.reserve(size_t(cacheSize));
    _relevantComponentsMask = _requiredComponentsMask;
    _relevantComponentsMask.UniteWith(_excludedComponentsMask);
}

void EntitiesArchetype::AddEntity(Entity& entity) {
    if (_suitableEntities.Count() == _suitableEntities.Capacity()) {
        Expand();
    }
    Slot(entity) = Membership{&entity, -1, _suitableEntities.Count()};
    _suitableEntities.Add(&entity);
    for (const Watcher& watcher : _watchers) {
        watcher.joined->push_back(&entity);
    }
    _onEntityAdded.Execute(&entity);
}

void EntitiesArchetype::Expand() {
    _suitableEntities.IncreaseCapacity();
    _disposablesPool.IncreaseCapacity();
    _currentCapacity *= 2;
}

void EntitiesArchetype::Watch(std::vector<Entity*>& joined, std::vector<Entity*>& left) {
    _watchers.push_back({&joined, &left});
}

void EntitiesArchetype::Unwatch(const std::vector<Entity*>& joined) {
    std::erase_if(_watchers, [&](const Watcher& watcher) { return watcher.joined == &joined; });
}

EntitiesArchetype::Membership& EntitiesArchetype::GrowSlots(size_t id) {
    _memberships.resize(std::max(id + 1, _memberships.size() * 2));
    return _memberships[id];
}

void EntitiesArchetype::RemoveEntity(Entity& entity, bool forced) {
    Membership* slot = Find(entity);
    if (slot == nullptr) {
        return;
    }
    // Out of the set first, so a disposal that disables the entity finds nothing to remove;
    // then the bag's subscriptions go, before anyone is told.
    const Membership membership = std::exchange(*slot, Membership{});
    if (Entity* moved = _suitableEntities.RemoveAt(membership.slot)) {
        _memberships[size_t(moved->_memberId)].slot = membership.slot; // a member: its slot exists
    }
    ReturnBagOf(membership);
    if (forced) {
        _onEntityRemovedForced.Execute(&entity);
        return;
    }
    for (const Watcher& watcher : _watchers) {
        watcher.left->push_back(&entity);
    }
    _onEntityRemoved.Execute(&entity);
}

Engine::DisposableBag* EntitiesArchetype::GetEntityDisposable(const Entity& entity) {
    Membership* membership = Find(entity);
    if (membership == nullptr) {
        return nullptr;
    }
    if (membership->bag < 0) {
        membership->bag = _disposablesPool.TakeBag();
    }
    return &_disposablesPool.Bag(membership->bag);
}

void EntitiesArchetype::ReturnBagOf(const Membership& membership) {
    if (membership.bag >= 0) {
        _disposablesPool.ReturnBag(membership.bag);
    }
}

void EntitiesArchetype::ClearEntityDisposables() {
    // Over a copy of the members: a disposal may disable entities, which leave the set. Each bag
    // is looked up afresh, so one that has left meanwhile is not touched, and members that never
    // took a bag have nothing to clear.
    std::vector<const Entity*> members;
    members.reserve(size_t(_suitableEntities.Count()));
    for (const Entity* entity : _suitableEntities) {
        members.push_back(entity);
    }
    for (const Entity* entity : members) {
        const Membership* membership = Find(*entity);
        if (membership != nullptr && membership->bag >= 0) {
            _disposablesPool.Bag(membership->bag).Clear();
        }
    }
}

void EntitiesArchetype::Dispose() {
    // One member at a time, each out of the set before its bag is cleared, so a disposal that
    // disables another member finds the set consistent.
    for (size_t i = 0; i < _memberships.size(); ++i) {
        if (_memberships[i].entity != nullptr) {
            const Membership membership = _memberships[i];
            _memberships[i] = Membership{};
            ReturnBagOf(membership);
        }
    }
    _suitableEntities.Clear();
}

} // namespace Bramblekit::Core::ECS
