#include "framework/core/ecs/EcsWorld.h"

#include <algorithm>
#include <cassert>
#include <optional>

#include "engine/async/DelayFrame.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/Format.h"
#include "engine/core/Logger.h"
#include "engine/core/StaticState.h"

#include "framework/core/ecs/BaseSystem.h"
#include "framework/core/ecs/Entity.h"

namespace Bramblekit::Core::ECS {

EntityComponentIds EcsWorld::ENTITY_COMPONENTS_IDS;
const bool EcsWorld::_componentIdsResetRegistered = Engine::StaticState::OnReset([] { ENTITY_COMPONENTS_IDS.Clear(); });

namespace {

// Room for the systems (and so the archetypes) of a game before the lists grow.
constexpr size_t SYSTEMS_CAPACITY = 64;

bool AnySystem(const BaseSystem&, const std::string&) {
    return true;
}

bool HasTag(const BaseSystem& system, const std::string& tag) {
    return std::find(system.Tags().begin(), system.Tags().end(), tag) != system.Tags().end();
}

} // namespace

EcsWorld::EcsWorld(int registeredEntitiesCacheSize, int entitiesArchetypesDefaultCacheSize)
    : _registeredEntitiesCacheSize(registeredEntitiesCacheSize),
      _entitiesArchetypesDefaultCacheSize(entitiesArchetypesDefaultCacheSize) {
    assert(registeredEntitiesCacheSize >= 1 && entitiesArchetypesDefaultCacheSize >= 1);
}

int EcsWorld::GetEntityComponentID(Engine::TypeId componentType) {
    (void)_componentIdsResetRegistered;
    return ENTITY_COMPONENTS_IDS.GetId(componentType);
}

void EcsWorld::Initialization() {
    _registeredEntities = EcsReadOnlyList<Entity>(_registeredEntitiesCacheSize);
    _existingArchetypes.reserve(SYSTEMS_CAPACITY);
    _systemsCatalog.reserve(SYSTEMS_CAPACITY);
    _activeSystems.reserve(SYSTEMS_CAPACITY);
}

// ---- Frame ----

void EcsWorld::OnUpdate() {
    RunPass(&BaseSystem::OnSystemPreUpdate);
    RunPass(&BaseSystem::OnSystemUpdate);
    RunPass(&BaseSystem::OnSystemPostUpdate);
}

void EcsWorld::OnFixedUpdate() {
    RunPass(&BaseSystem::OnSystemPreFixedUpdate);
    RunPass(&BaseSystem::OnSystemFixedUpdate);
    RunPass(&BaseSystem::OnSystemPostFixedUpdate);
}

void EcsWorld::OnLateUpdate() {
    RunPass(&BaseSystem::OnSystemPreLateUpdate);
    RunPass(&BaseSystem::OnSystemLateUpdate);
    RunPass(&BaseSystem::OnSystemPostLateUpdate);
    CheckEntitiesRegistrationUpdates();
    RunPass(&BaseSystem::OnSystemUpdateEntitiesRegistration);
}

void EcsWorld::RunPass(SystemHook hook) {
    for (size_t i = 0; i < _activeSystems.size(); ++i) {
        (_activeSystems[i]->*hook)();
    }
}

void EcsWorld::OnApplicationQuit() {
    Singleton::OnApplicationQuit();
    for (ArchetypeEntry& entry : _existingArchetypes) {
        entry.archetype->Dispose();
    }
}

// ---- Catalogue and active list ----

void EcsWorld::AddSystemToCatalog(BaseSystem& system, Engine::TypeId systemType) {
    if (CheckIfSystemCataloged(systemType)) {
        Engine::Logger::Error(Engine::Format("[SystemsContainer]: Couldn't add system to catalog {0} -> {1}! "
                                             "Another instance of this system is already added.",
                                             Engine::TypeName::Full(typeid(system)), system.GetSceneObject().GetName()),
                              &system.GetSceneObject());
        return;
    }
    _systemsCatalog.emplace_back(systemType, &system);
}

void EcsWorld::RemoveSystemFromCatalog(Engine::TypeId systemType) {
    std::erase_if(_systemsCatalog, [&](const auto& entry) { return entry.first == systemType; });
}

BaseSystem* EcsWorld::CatalogedSystem(Engine::TypeId systemType) const {
    for (const auto& [type, system] : _systemsCatalog) {
        if (type == systemType) {
            return system;
        }
    }
    return nullptr;
}

bool EcsWorld::CheckIfSystemEnabled(Engine::TypeId systemType) const {
    const BaseSystem* system = CatalogedSystem(systemType);
    return system != nullptr && system->IsEnabled();
}

void EcsWorld::AddSystemToActive(BaseSystem& system) {
    // Inserting after every system of lower or equal order is what appending and re-sorting
    // with a stable sort gives, without the sort's buffer.
    auto position =
        std::upper_bound(_activeSystems.begin(), _activeSystems.end(), system.ExecutionOrder(),
                         [](int8_t order, const BaseSystem* active) { return order < active->ExecutionOrder(); });
    _activeSystems.insert(position, &system);
}

void EcsWorld::RemoveSystemFromActive(BaseSystem& system) {
    auto found = std::find(_activeSystems.begin(), _activeSystems.end(), &system);
    if (found != _activeSystems.end()) {
        _activeSystems.erase(found);
    }
}

// ---- Entities and archetypes ----

EntitiesArchetype& EcsWorld::GetArchetype(const ComponentTypesHandle& required, const ComponentTypesHandle& excluded) {
    assert(required && excluded && "an archetype needs both lists, empty or not");
    for (ArchetypeEntry& entry : _existingArchetypes) {
        if (entry.required == required && entry.excluded == excluded) {
            return *entry.archetype;
        }
    }
    return CreateArchetype(required, excluded);
}

EntitiesArchetype& EcsWorld::CreateArchetype(const ComponentTypesHandle& required,
                                             const ComponentTypesHandle& excluded) {
    const size_t index = _existingArchetypes.size();
    auto maskOf = [&](const ComponentTypes& types) {
        Utilities::BitSet mask;
        for (Engine::TypeId type : types) {
            const auto id = size_t(GetEntityComponentID(type));
            mask.SetBit(int(id));
            if (id >= _archetypesByComponent.size()) {
                _archetypesByComponent.resize(id + 1);
            }
            std::vector<size_t>& affected = _archetypesByComponent[id];
            if (affected.empty() || affected.back() != index) {
                affected.push_back(index);
            }
        }
        return mask;
    };
    // Required classes get their ids before excluded ones.
    Utilities::BitSet requiredMask = maskOf(*required);
    Utilities::BitSet excludedMask = maskOf(*excluded);
    auto archetype = std::make_unique<EntitiesArchetype>(std::move(requiredMask), std::move(excludedMask),
                                                         _entitiesArchetypesDefaultCacheSize);
    FillArchetype(*archetype);
    _existingArchetypes.push_back({required, excluded, std::move(archetype)});
    return *_existingArchetypes.back().archetype;
}

void EcsWorld::FillArchetype(EntitiesArchetype& archetype) {
    for (int i = 0; i < _registeredEntities.Count(); ++i) {
        Entity* entity = _registeredEntities[i];
        if (archetype.CheckIfSuitable(entity->ComponentsBitSet())) {
            archetype.AddEntity(*entity);
        }
    }
}

void EcsWorld::RegisterEntity(Entity& entity) {
    entity._registeredSlot = _registeredEntities.Count();
    _registeredEntities.Add(&entity);
}

void EcsWorld::UnregisterEntity(Entity& entity) {
    if (entity._registeredSlot < 0) {
        return; // enabled while the world was out of reach
    }
    if (Entity* moved = _registeredEntities.RemoveAt(entity._registeredSlot)) {
        moved->_registeredSlot = entity._registeredSlot;
    }
    entity._registeredSlot = -1;
    UpdateEntityRegistration(entity, true);
    // The swap removal may have moved a flagged entity behind a registration update that is
    // walking the list; the next update looks at every entity again.
    _needToUpdateEntitiesRegistration = true;
}

void EcsWorld::UpdateEntityRegistration(Entity& entity, bool forced) {
    // Cleared first: a signal handler that changes the entity's mask flags it again, so the
    // archetypes already passed see the change at the next registration update.
    entity._needToUpdateRegistration = false;
    if (forced || entity._needFullRegistrationCheck) {
        entity._needFullRegistrationCheck = false;
        entity._changedComponents.ClearAll();
        CheckAllArchetypes(entity, forced);
        return;
    }
    // Only archetypes that require or exclude a changed component can gain or lose the entity.
    // Changes that signal handlers make during the walk gather in the entity afresh, for the
    // archetypes already passed at its next update, and count here too, so every archetype
    // ahead sees what checking the mask would show.
    entity._changedComponents.MoveBitsTo(_updatedEntityChanges);
    const int only = _updatedEntityChanges.OnlyBit();
    if (only < 0) {
        CheckAffectedArchetypes(entity, 0);
    } else if (const std::optional<size_t> rest = CheckArchetypesAffectedBy(entity, size_t(only))) {
        CheckAffectedArchetypes(entity, *rest);
    }
}

std::optional<size_t> EcsWorld::CheckArchetypesAffectedBy(Entity& entity, size_t id) {
    if (id >= _archetypesByComponent.size()) {
        return std::nullopt; // no archetype names the component
    }
    // By index, re-reading the list: a signal handler may create an archetype that joins it.
    for (size_t i = 0; i < _archetypesByComponent[id].size() && entity.IsRegistered(); ++i) {
        const size_t index = _archetypesByComponent[id][i];
        _existingArchetypes[index].archetype->CheckEntityUpdate(entity, false);
        if (entity._needFullRegistrationCheck || !entity._changedComponents.IsEmpty()) {
            return index + 1; // a handler changed the entity: the general walk takes over
        }
    }
    return std::nullopt;
}

void EcsWorld::CheckAffectedArchetypes(Entity& entity, size_t first) {
    // By index: a signal handler may create an archetype. One that disables the entity has
    // already taken it out of every archetype, and nothing more is checked.
    _updatedEntityChanges.UniteWith(entity._changedComponents);
    for (size_t i = first; i < _existingArchetypes.size() && entity.IsRegistered(); ++i) {
        EntitiesArchetype& archetype = *_existingArchetypes[i].archetype;
        if (entity._needFullRegistrationCheck || archetype.IsAffectedBy(_updatedEntityChanges)) {
            archetype.CheckEntityUpdate(entity, false);
            _updatedEntityChanges.UniteWith(entity._changedComponents);
        }
    }
}

void EcsWorld::CheckAllArchetypes(Entity& entity, bool forced) {
    // By index: a signal handler may create an archetype, or disable the entity, which ends a
    // walk that is not its forced one.
    for (size_t i = 0; i < _existingArchetypes.size() && (forced || entity.IsRegistered()); ++i) {
        _existingArchetypes[i].archetype->CheckEntityUpdate(entity, forced);
    }
}

// What the update calls in this file is inlined into its loop: it runs per flagged entity, and
// with two levels of calls for each a frame in which 10,000 entities join or leave an archetype
// takes about a third longer.
[[gnu::flatten]] void EcsWorld::CheckEntitiesRegistrationUpdates() {
    if (!_needToUpdateEntitiesRegistration) {
        return;
    }
    _needToUpdateEntitiesRegistration = false;
    for (int i = 0; i < _registeredEntities.Count(); ++i) {
        Entity* entity = _registeredEntities[i];
        if (entity->_needToUpdateRegistration) {
            UpdateEntityRegistration(*entity, false);
        }
    }
}

// ---- Tags and bulk activity ----

std::vector<Engine::Ref<BaseSystem>> EcsWorld::CatalogedSystems(SystemFilter filter, const std::string& tag) const {
    std::vector<Engine::Ref<BaseSystem>> systems;
    for (const auto& [type, system] : _systemsCatalog) {
        if (filter(*system, tag)) {
            systems.emplace_back(system);
        }
    }
    return systems;
}

void EcsWorld::SetEnabled(const std::vector<Engine::Ref<BaseSystem>>& systems, bool enabled) {
    // A snapshot of references: a system's handlers may destroy others on the way.
    for (const Engine::Ref<BaseSystem>& system : systems) {
        if (BaseSystem* live = system.Get()) {
            live->SetEnabled(enabled);
        }
    }
}

void EcsWorld::DisableSystemsWithTag(const std::string& tag) {
    SetEnabled(CatalogedSystems(&HasTag, tag), false);
}
void EcsWorld::EnableSystemsWithTag(const std::string& tag) {
    SetEnabled(CatalogedSystems(&HasTag, tag), true);
}
void EcsWorld::DisableAllRegisteredSystems() {
    SetEnabled(CatalogedSystems(&AnySystem, {}), false);
}
void EcsWorld::EnableAllRegisteredSystems() {
    SetEnabled(CatalogedSystems(&AnySystem, {}), true);
}

// ---- Initialisation waits ----

Engine::AsyncTask<> EcsWorld::AllSystemsInitializationAwaiter() {
    return InitializationAwaiter(&AnySystem, {});
}

Engine::AsyncTask<> EcsWorld::SystemsWithTagInitializationAwaiter(std::string tag) {
    return InitializationAwaiter(&HasTag, std::move(tag));
}

Engine::AsyncTask<> EcsWorld::InitializationAwaiter(SystemFilter filter, std::string tag) {
    if (CatalogedSystems(filter, tag).empty()) {
        co_await Engine::NextFrame();
    }
    co_await WaitUntilInitialized(CatalogedSystems(filter, tag));
}

Engine::AsyncTask<> EcsWorld::SystemInitializationAwaiter(Engine::TypeId systemType, std::string fullName) {
    if (!CheckIfSystemCataloged(systemType)) {
        co_await Engine::NextFrame();
    }
    BaseSystem* system = CatalogedSystem(systemType);
    if (system == nullptr) {
        Engine::Logger::Error(Engine::Format("System {0} is not cataloged.", fullName), &GetSceneObject());
        co_return;
    }
    std::vector<Engine::Ref<BaseSystem>> waited(1, Engine::Ref<BaseSystem>(system));
    co_await WaitUntilInitialized(std::move(waited));
}

Engine::AsyncTask<> EcsWorld::WaitUntilInitialized(std::vector<Engine::Ref<BaseSystem>> systems) {
    for (const Engine::Ref<BaseSystem>& system : systems) {
        // A system destroyed while waited for will never initialise; it is not waited for. The
        // awaiter is named: g++ 12 destroys a capturing lambda written inside a co_await
        // expression twice.
        auto initialized = Engine::WaitUntil([system] { return !system || system->IsInitialized(); });
        co_await initialized;
    }
}

} // namespace Bramblekit::Core::ECS
