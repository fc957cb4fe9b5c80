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
    // Components that outlive the entity stop updating it.
    ForgetListedComponents();
    Ids().freed.push_back(_memberId);
}

void Entity::OnEnable() {
    // Components that stayed enabled while only the entity was off are back in the mask. The
    // entity is flagged even with an empty mask: archetypes that require nothing take it too.
    for (size_t i = 0; i < _listedCount; ++i) {
        if (EntityComponent<void>* component = ListedAt(i).component; component->IsActiveAndEnabled()) {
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

void Entity::OnDestroy() {
    ForgetListedComponents();
}

void Entity::ListComponent(EntityComponent<void>& component) {
    const std::type_info& type = typeid(component);
    if (Find(type) != nullptr) {
        throw std::invalid_argument("Entity '" + GetSceneObject().GetName() + "' already has a component of class " +
                                    Engine::TypeName::Full(typeid(component)) + ".");
    }
    if (_listedCount < INLINE_LISTED) {
        _inlineListed[_listedCount] = {&type, &component};
    } else {
        _moreListed.push_back({&type, &component});
    }
    ++_listedCount;
    component._listingEntity = this;
}

void Entity::UnlistComponent(EntityComponent<void>& component) {
    for (size_t i = 0; i < _listedCount; ++i) {
        if (ListedAt(i).component != &component) {
            continue;
        }
        // The later ones move up a place, keeping the listing order.
        for (size_t j = i + 1; j < _listedCount; ++j) {
            ListedAt(j - 1) = ListedAt(j);
        }
        if (_listedCount > INLINE_LISTED) {
            _moreListed.pop_back();
        }
        --_listedCount;
        component._listingEntity = nullptr;
        return;
    }
}

void Entity::ForgetListedComponents() {
    for (size_t i = 0; i < _listedCount; ++i) {
        ListedAt(i).component->_listingEntity = nullptr;
    }
    _moreListed.clear();
    _listedCount = 0;
}

void Entity::MarkForRegistrationUpdate() {
    _needToUpdateRegistration = true;
    if (EcsWorld* world = EcsWorld::Existing()) {
        world->_needToUpdateEntitiesRegistration = true;
    }
}

EntityComponent<void>* Entity::FindByName(const std::type_info& type) const {
    for (size_t i = 0; i < _listedCount; ++i) {
        if (const Listed& listed = ListedAt(i); *listed.type == type) {
            return listed.component;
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
