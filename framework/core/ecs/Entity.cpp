#include "framework/core/ecs/Entity.h"

#include <stdexcept>
#include <vector>

#include "framework/core/ecs/EcsWorld.h"
#include "framework/core/ecs/EntityComponent.h"

namespace Bramblekit::Core::ECS {

namespace {
// Member ids are reused once their entity is gone, so they stay as few as the entities alive.
struct MemberIds {
    int next = 0;
    std::vector<int> freed;
};
MemberIds& Ids() {
    static MemberIds ids;
    return ids;
}
} // namespace

Entity::Entity() {
    MemberIds& ids = Ids();
    if (ids.freed.empty()) {
        _memberId = ids.next++;
    } else {
        _memberId = ids.freed.back();
        ids.freed.pop_back();
    }
}

Entity::~Entity() {
    Ids().freed.push_back(_memberId);
}

void Entity::OnEnable() {
    // Components that stayed enabled while only the entity was off are back in the mask. The
    // entity is flagged even with an empty mask: archetypes that require nothing take it too.
    for (const auto& [type, component] : _allComponents) {
        if (component->IsActiveAndEnabled()) {
            _componentsBitSet.SetBit(component->ComponentId());
        }
    }
    if (EcsWorld* world = EcsWorld::Instance()) {
        world->RegisterEntity(*this);
    }
    _needFullRegistrationCheck = true;
    MarkForRegistrationUpdate();
}

void Entity::OnDisable() {
    _componentsBitSet.ClearAll();
    if (EcsWorld* world = EcsWorld::Existing()) {
        world->UnregisterEntity(*this);
    }
}

void Entity::ListComponent(EntityComponent<void>& component) {
    const std::type_info& type = typeid(component);
    if (Find(type) != nullptr) {
        throw std::invalid_argument("Entity '" + GetSceneObject().GetName() + "' already has a component of class " +
                                    Engine::TypeName::Full(typeid(component)) + ".");
    }
    _allComponents.emplace_back(&type, &component);
}

void Entity::UnlistComponent(EntityComponent<void>& component) {
    std::erase_if(_allComponents, [&](const auto& listed) { return listed.second == &component; });
}

void Entity::MarkForRegistrationUpdate() {
    _needToUpdateRegistration = true;
    if (EcsWorld* world = EcsWorld::Existing()) {
        world->_needToUpdateEntitiesRegistration = true;
    }
}

EntityComponent<void>* Entity::FindByName(const std::type_info& type) const {
    for (const auto& [listedType, component] : _allComponents) {
        if (*listedType == type) {
            return component;
        }
    }
    return nullptr;
}

EntityComponent<void>* Entity::FindUnlisted(Engine::TypeId type) const {
    for (const auto& owned : GetSceneObject().GetAllComponents()) {
        if (owned->IsAlive() && Engine::TypeId(typeid(*owned)) == type) {
            auto* component = dynamic_cast<EntityComponent<void>*>(owned.get());
            if (component && !component->_listed) {
                return component;
            }
        }
    }
    return nullptr;
}

} // namespace Bramblekit::Core::ECS
