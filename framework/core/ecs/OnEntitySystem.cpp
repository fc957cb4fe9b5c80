#include "framework/core/ecs/OnEntitySystem.h"

#include <algorithm>
#include <memory>

#include "framework/core/ecs/EcsWorld.h"
#include "framework/core/ecs/EntitiesArchetype.h"
#include "framework/core/ecs/Entity.h"

namespace Bramblekit::Core::ECS {

namespace {

void AppendMissing(ComponentTypes& to, Engine::TypeId type) {
    if (std::find(to.begin(), to.end(), type) == to.end()) {
        to.push_back(type);
    }
}

void Fill(ComponentTypes& to, const std::vector<const std::type_info*>& declared, const ComponentTypes& additional) {
    for (const std::type_info* type : declared) {
        AppendMissing(to, Engine::TypeId(*type));
    }
    for (Engine::TypeId type : additional) {
        AppendMissing(to, type);
    }
}

// One subscription held by two bags: whichever is cleared first disposes it; the other then
// finds nothing left to do.
class SharedHandle final : public Engine::IDisposable {
public:
    explicit SharedHandle(Engine::Disposable handle) : _handle(std::move(handle)) {}
    void Dispose() override { _handle.Dispose(); }

private:
    Engine::Disposable _handle;
};

} // namespace

OnEntitySystem::OnEntitySystem()
    : _requiredComponents(std::make_shared<ComponentTypes>()), _excludedComponents(std::make_shared<ComponentTypes>()) {
    _newlyAddedEntitiesBuffer.reserve(ENTITIES_BUFFER_CAPACITY);
    _newlyRemovedEntitiesBuffer.reserve(ENTITIES_BUFFER_CAPACITY);
}

const EcsReadOnlyList<Entity>& OnEntitySystem::AffectedEntities() const {
    static const EcsReadOnlyList<Entity> NO_ENTITIES(1);
    EntitiesArchetype* archetype = Archetype();
    return archetype != nullptr ? archetype->SuitableEntities() : NO_ENTITIES;
}

void OnEntitySystem::OnCreate() {
    BaseSystem::OnCreate();
    Fill(*_requiredComponents, Declarations().RequiredComponents(), AdditionalRequiredComponents());
    Fill(*_excludedComponents, Declarations().ExcludedComponents(), AdditionalExcludedComponents());
}

Engine::AsyncTask<> OnEntitySystem::Initialization() {
    const uint32_t enableCount = EnableCount();
    co_await OnSystemEnable();
    EcsWorld* world = EcsWorld::Existing();
    if (!IsCurrentEnable(enableCount) || world == nullptr) {
        co_return;
    }
    _archetype = &world->GetArchetype(_requiredComponents, _excludedComponents);
    _world = world;
    // What was buffered before a disable is stale: every current member is reported afresh.
    _newlyRemovedEntitiesBuffer.clear();
    _newlyAddedEntitiesBuffer.clear();
    for (Entity* entity : _archetype->SuitableEntities()) {
        _newlyAddedEntitiesBuffer.push_back(entity);
    }
    SubscribeToArchetype();
}

void OnEntitySystem::SubscribeToArchetype() {
    _archetype->Watch(_newlyAddedEntitiesBuffer, _newlyRemovedEntitiesBuffer);
    LifetimeDisposables().Add(Engine::Disposable::Create([this] {
        if (EntitiesArchetype* archetype = Archetype()) {
            archetype->Unwatch(_newlyAddedEntitiesBuffer);
        }
    }));
    _archetype->OnEntityRemovedForced()
        .Subscribe([this](Entity* const& entity) {
            OnEntityUnregistered(*entity);
            DropFromAdded(*entity);
        })
        .AddTo(LifetimeDisposables());
}

void OnEntitySystem::OnSystemUpdateEntitiesRegistration() {
    const uint32_t enableCount = EnableCount();
    // An entity that left is not reported as joined. Dropped before any callback runs: a
    // callback cannot see the buffer, and one that disables an entity drops that one at once.
    DropLeftFromAdded();
    for (size_t i = 0; i < _newlyRemovedEntitiesBuffer.size() && IsCurrentEnable(enableCount); ++i) {
        OnEntityUnregistered(*_newlyRemovedEntitiesBuffer[i]);
    }
    for (size_t i = 0; i < _newlyAddedEntitiesBuffer.size() && IsCurrentEnable(enableCount); ++i) {
        if (Entity* entity = _newlyAddedEntitiesBuffer[i]) {
            OnEntityRegistered(*entity);
        }
    }
    // A callback that disabled the system (and maybe enabled it again, which refilled the
    // buffers for the new enable) leaves them to that enable.
    if (IsCurrentEnable(enableCount)) {
        _newlyRemovedEntitiesBuffer.clear();
        _newlyAddedEntitiesBuffer.clear();
    }
}

void OnEntitySystem::DropFromAdded(const Entity& entity) {
    // Emptied rather than erased, so a walk over the buffer keeps its place.
    auto found = std::find(_newlyAddedEntitiesBuffer.begin(), _newlyAddedEntitiesBuffer.end(), &entity);
    if (found != _newlyAddedEntitiesBuffer.end()) {
        *found = nullptr;
    }
}

void OnEntitySystem::DropLeftFromAdded() {
    if (_newlyRemovedEntitiesBuffer.empty() || _newlyAddedEntitiesBuffer.empty()) {
        return;
    }
    // A scan of the joined buffer per entity that left is quadratic when many join and many
    // leave in one frame; one search per joined entry in the sorted left ones is not. Each left
    // entry cancels one joined entry of its entity, the first, as the scans in order did.
    _leftSorted.assign(_newlyRemovedEntitiesBuffer.begin(), _newlyRemovedEntitiesBuffer.end());
    std::sort(_leftSorted.begin(), _leftSorted.end());
    _leftUsed.assign(_leftSorted.size(), false);
    for (Entity*& joined : _newlyAddedEntitiesBuffer) {
        if (joined == nullptr) {
            continue;
        }
        for (auto left = std::lower_bound(_leftSorted.begin(), _leftSorted.end(), joined);
             left != _leftSorted.end() && *left == joined; ++left) {
            if (const auto index = size_t(left - _leftSorted.begin()); !_leftUsed[index]) {
                _leftUsed[index] = true;
                joined = nullptr;
                break;
            }
        }
    }
}

void OnEntitySystem::AddToEntityDisposable(Entity& entity, Engine::Disposable handle) {
    // The archetype is this system's own, so its member bags only hold this system's handles;
    // ClearLifetime clears them when the system's enabled period ends.
    EntitiesArchetype* archetype = Archetype();
    Engine::DisposableBag* bag = archetype != nullptr ? archetype->GetEntityDisposable(entity) : nullptr;
    (bag != nullptr ? *bag : LifetimeDisposables()).Add(std::move(handle));
}

void OnEntitySystem::AddToEntityDisposable(Entity& entity, Engine::DisposableBag& alsoIn, Engine::Disposable handle) {
    auto shared = std::make_shared<SharedHandle>(std::move(handle));
    alsoIn.Add(Engine::Disposable(shared));
    AddToEntityDisposable(entity, Engine::Disposable(shared));
}

void OnEntitySystem::ClearLifetime() {
    BaseSystem::ClearLifetime();
    if (EntitiesArchetype* archetype = Archetype()) {
        archetype->ClearEntityDisposables();
    }
}

} // namespace Bramblekit::Core::ECS
