#include "framework/core/ecs/EntitiesArchetype.h"

#include <algorithm>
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

bool EntitiesArchetype::CheckIfSuitable(const Utilities::BitSet& checkBitSet) const {
    if (_excludedComponentsMask.IsIntersectWith(checkBitSet)) {
        return false;
    }
    return _requiredComponentsMask.IsSubsetOf(checkBitSet);
}

void EntitiesArchetype::AddEntity(Entity& entity) {
    if (_suitableEntities.Count() == _suitableEntities.Capacity()) {
        Expand();
    }
    Slot(entity) = Membership{&entity, _disposablesPool.TakeBag(), _suitableEntities.Count()};
    _suitableEntities.Add(&entity);
    _onEntityAdded.Execute(&entity);
}

void EntitiesArchetype::Expand() {
    _suitableEntities.IncreaseCapacity();
    _disposablesPool.IncreaseCapacity();
    _currentCapacity *= 2;
}

const EntitiesArchetype::Membership* EntitiesArchetype::Find(const Entity& entity) const {
    const auto id = size_t(entity._memberId);
    if (id < _memberships.size() && _memberships[id].entity == &entity) {
        return &_memberships[id];
    }
    return nullptr;
}

EntitiesArchetype::Membership& EntitiesArchetype::Slot(const Entity& entity) {
    const auto id = size_t(entity._memberId);
    if (id >= _memberships.size()) {
        _memberships.resize(std::max(id + 1, _memberships.size() * 2));
    }
    return _memberships[id];
}

void EntitiesArchetype::RemoveEntity(Entity& entity, bool forced) {
    if (Find(entity) == nullptr) {
        return;
    }
    Membership& slot = Slot(entity);
    const Membership membership = slot;
    // Out of the set first, so a disposal that disables the entity finds nothing to remove;
    // then the bag's subscriptions go, before anyone is told.
    slot = Membership{};
    if (Entity* moved = _suitableEntities.RemoveAt(membership.slot)) {
        Slot(*moved).slot = membership.slot;
    }
    _disposablesPool.ReturnBag(membership.bag);
    (forced ? _onEntityRemovedForced : _onEntityRemoved).Execute(&entity);
}

void EntitiesArchetype::CheckEntityUpdate(Entity& entity, bool forced) {
    const bool member = Contains(entity);
    const bool fits = !forced && CheckIfSuitable(entity.ComponentsBitSet());
    if (member && !fits) {
        RemoveEntity(entity, forced);
    } else if (!member && fits) {
        AddEntity(entity);
    }
}

Engine::DisposableBag* EntitiesArchetype::GetEntityDisposable(const Entity& entity) const {
    const Membership* membership = Find(entity);
    return membership ? &_disposablesPool.Bag(membership->bag) : nullptr;
}

void EntitiesArchetype::ClearEntityDisposables() {
    // Over a copy of the members: a disposal may disable entities, which leave the set. Each bag
    // is looked up afresh, so one that has left meanwhile is not touched.
    std::vector<const Entity*> members;
    members.reserve(size_t(_suitableEntities.Count()));
    for (const Entity* entity : _suitableEntities) {
        members.push_back(entity);
    }
    for (const Entity* entity : members) {
        if (Engine::DisposableBag* bag = GetEntityDisposable(*entity)) {
            bag->Clear();
        }
    }
}

void EntitiesArchetype::Dispose() {
    // One member at a time, each out of the set before its bag is cleared, so a disposal that
    // disables another member finds the set consistent.
    for (size_t i = 0; i < _memberships.size(); ++i) {
        if (_memberships[i].entity != nullptr) {
            const int bag = _memberships[i].bag;
            _memberships[i] = Membership{};
            _disposablesPool.ReturnBag(bag);
        }
    }
    _suitableEntities.Clear();
}

} // namespace Bramblekit::Core::ECS
