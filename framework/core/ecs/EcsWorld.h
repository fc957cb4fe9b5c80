// The single world of the ECS: the catalogue of systems and the ordered list of active ones it
// runs through the frame, the registered entities and their archetypes, tag-wide switches and
// initialisation waits, and the process-wide table of component ids.
//
// The world is driven by its own engine handlers as a scene component: OnUpdate runs the update
// passes, OnFixedUpdate the physics-step passes, and OnLateUpdate the late passes, then the
// registration update (the frame's component changes applied to the archetypes at once), then
// the systems' registration callbacks. A runtime module would run outside the scene's lifetime;
// as a component, the world's frame work lives and ends with the world itself.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/AsyncTask.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

#include "framework/core/ecs/ComponentTypes.h"
#include "framework/core/ecs/EcsReadOnlyList.h"
#include "framework/core/ecs/EntitiesArchetype.h"
#include "framework/core/ecs/EntityComponentIds.h"
#include "framework/utilities/Singleton.h"

namespace Bramblekit::Core::ECS {

class BaseSystem;
class Entity;

class EcsWorld final : public Utilities::Singleton<EcsWorld> {
public:
    static constexpr int DEFAULT_REGISTERED_ENTITIES_CACHE_SIZE = 512;
    static constexpr int DEFAULT_ENTITIES_ARCHETYPES_CACHE_SIZE = 256;

    /// The cache sizes are the initial capacities of the registered-entities list and of every
    /// archetype (its member list, bag map and bag pool); both are at least 1.
    explicit EcsWorld(int registeredEntitiesCacheSize = DEFAULT_REGISTERED_ENTITIES_CACHE_SIZE,
                      int entitiesArchetypesDefaultCacheSize = DEFAULT_ENTITIES_ARCHETYPES_CACHE_SIZE);

    /// The world while it exists and is not shutting down. Unlike Instance() it never creates
    /// one and never warns: for code that only has something to undo in a world.
    static EcsWorld* Existing() { return _shuttingDown ? nullptr : _instance.Get(); }

    /// The id of a component class, assigned on first request (0, 1, 2, ...).
    static int GetEntityComponentID(Engine::TypeId componentType);
    template <class T> static int GetEntityComponentID() { return GetEntityComponentID(Engine::TypeName::Id<T>()); }

    /// The archetype kept under this pair of list objects (by identity, not contents), created
    /// and filled with the registered entities that fit on first request.
    EntitiesArchetype& GetArchetype(const ComponentTypesHandle& required, const ComponentTypesHandle& excluded);
    /// Every enabled entity.
    const EcsReadOnlyList<Entity>& RegisteredEntities() const { return _registeredEntities; }
    /// Some entity's mask changed since the last registration update.
    bool NeedToUpdateEntitiesRegistration() const { return _needToUpdateEntitiesRegistration; }

    bool CheckIfSystemCataloged(Engine::TypeId systemType) const { return CatalogedSystem(systemType) != nullptr; }
    /// Catalogued, and its component is enabled.
    bool CheckIfSystemEnabled(Engine::TypeId systemType) const;

    void DisableSystemsWithTag(const std::string& tag);
    void EnableSystemsWithTag(const std::string& tag);
    void DisableAllRegisteredSystems();
    void EnableAllRegisteredSystems();

    /// Completes when the systems catalogued now have all finished their first initialisation.
    /// With none catalogued it waits one frame and looks once more. No time-out.
    Engine::AsyncTask<> AllSystemsInitializationAwaiter();
    /// The same over the catalogued systems tagged `tag`.
    Engine::AsyncTask<> SystemsWithTagInitializationAwaiter(std::string tag);
    /// Completes when the system of class T has initialised; when T is still not catalogued
    /// a frame later, logs "System <T> is not cataloged." and completes.
    template <class T> Engine::AsyncTask<> SystemInitializationAwaiter() {
        return SystemInitializationAwaiter(Engine::TypeName::Id<T>(), Engine::TypeName::Full<T>());
    }

protected:
    void Initialization() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnLateUpdate() override;
    void OnApplicationQuit() override;

private:
    friend class BaseSystem;
    friend class Entity;

    struct ArchetypeEntry {
        ComponentTypesHandle required;
        ComponentTypesHandle excluded;
        std::unique_ptr<EntitiesArchetype> archetype;
    };
    using SystemHook = void (BaseSystem::*)();
    using SystemFilter = bool (*)(const BaseSystem& system, const std::string& tag);

    // Catalogue and active list, for the system base.
    void AddSystemToCatalog(BaseSystem& system, Engine::TypeId systemType);
    void RemoveSystemFromCatalog(Engine::TypeId systemType);
    BaseSystem* CatalogedSystem(Engine::TypeId systemType) const;
    void AddSystemToActive(BaseSystem& system);
    void RemoveSystemFromActive(BaseSystem& system);

    // Entities, for the entity.
    void RegisterEntity(Entity& entity);
    void UnregisterEntity(Entity& entity);

    EntitiesArchetype& CreateArchetype(const ComponentTypesHandle& required, const ComponentTypesHandle& excluded);
    void FillArchetype(EntitiesArchetype& archetype);
    void UpdateEntityRegistration(Entity& entity, bool forced);
    /// Checks the entity against the archetypes that require or exclude component `id`, in
    /// order, while the entity changes no further. Returns the index of the archetype from which
    /// every affected one must still be checked, or nothing when none must.
    std::optional<size_t> CheckArchetypesAffectedBy(Entity& entity, size_t id);
    /// From archetype `first` on, checks those that the changes gathered so far may affect.
    void CheckAffectedArchetypes(Entity& entity, size_t first);
    /// Checks the entity against every archetype; `forced` means it is leaving the world.
    void CheckAllArchetypes(Entity& entity, bool forced);
    void CheckEntitiesRegistrationUpdates();

    /// Calls `hook` on every active system, by index, reading the list's length before each
    /// step: systems that leave or join during the pass shift the ones after them.
    void RunPass(SystemHook hook);
    std::vector<Engine::Ref<BaseSystem>> CatalogedSystems(SystemFilter filter, const std::string& tag) const;
    static void SetEnabled(const std::vector<Engine::Ref<BaseSystem>>& systems, bool enabled);
    Engine::AsyncTask<> InitializationAwaiter(SystemFilter filter, std::string tag);
    Engine::AsyncTask<> SystemInitializationAwaiter(Engine::TypeId systemType, std::string fullName);
    Engine::AsyncTask<> WaitUntilInitialized(std::vector<Engine::Ref<BaseSystem>> systems);

    static EntityComponentIds ENTITY_COMPONENTS_IDS;
    // Ids are handed out afresh in every runtime, so each run sees the order of its own requests.
    static const bool _componentIdsResetRegistered;

    int _registeredEntitiesCacheSize;
    int _entitiesArchetypesDefaultCacheSize;
    EcsReadOnlyList<Entity> _registeredEntities;
    std::vector<ArchetypeEntry> _existingArchetypes;
    /// Per component id, the indices of the archetypes that require or exclude it, ascending.
    std::vector<std::vector<size_t>> _archetypesByComponent;
    std::vector<std::pair<Engine::TypeId, BaseSystem*>> _systemsCatalog;
    std::vector<BaseSystem*> _activeSystems;
    bool _needToUpdateEntitiesRegistration = false;
    /// The changed components of the entity being updated, taken from it so that changes made
    /// by signal handlers during its update gather in the entity afresh; those join them here
    /// as the update goes on.
    Utilities::BitSet _updatedEntityChanges;
};

} // namespace Bramblekit::Core::ECS
