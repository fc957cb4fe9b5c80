// An ECS entity: the scene component that stands for its scene object in the ECS. Its mask has a
// bit per enabled ECS component of the object; while the entity is enabled the world keeps it
// registered and sorts it into archetypes by that mask.
#pragma once

#include <array>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"

#include "framework/utilities/BitSet.h"
#include "framework/utilities/MBWithLog.h"

namespace Bramblekit::Core::ECS {

template <class T> class EntityComponent;

class Entity : public Utilities::MBWithLog {
public:
    /// The component of exactly class T listed on this entity, or null (subclasses of T are
    /// not found).
    template <class T> T* EComponent() const;
    /// The component of class T, added to the entity's scene object if there is none.
    template <class T> T* AddEComponent();
    template <class T> void EnableComponent() { AddEComponent<T>()->Enable(); }
    /// Does nothing when the entity has no component of class T.
    template <class T> void DisableComponent();

    /// Bit `i` is set while a component whose class has id `i` is enabled here.
    Entity();
    ~Entity() override;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    const Utilities::BitSet& ComponentsBitSet() const { return _componentsBitSet; }
    /// The mask changed since the archetype memberships were last brought up to date.
    bool NeedToUpdateRegistration() const { return _needToUpdateRegistration; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class EntityComponent<void>;
    friend class EcsWorld;
    friend class EntitiesArchetype;

    /// Lists a created component; a second one of the same class is refused with
    /// std::invalid_argument and the first stays.
    void ListComponent(EntityComponent<void>& component);
    void UnlistComponent(EntityComponent<void>& component);
    /// Empties the list; the components that were in it no longer update this entity.
    void ForgetListedComponents();
    /// Records the enabling or disabling of a component of class id `componentId` in the mask,
    /// for the next registration update of the world.
    void AddComponent(int componentId) {
        _componentsBitSet.SetBit(componentId);
        _changedComponents.SetBit(componentId);
        MarkForRegistrationUpdate();
    }
    void RemoveComponent(int componentId) {
        _componentsBitSet.ClearBit(componentId);
        _changedComponents.SetBit(componentId);
        MarkForRegistrationUpdate();
    }

    void MarkForRegistrationUpdate();
    /// In the world's registered-entities list: enabled while the world was there.
    bool IsRegistered() const { return _registeredSlot >= 0; }
    /// A component of exactly `type` on the scene object that is not listed yet (its object has
    /// never been active), so adding another would duplicate it.
    EntityComponent<void>* FindUnlisted(Engine::TypeId type) const;
    EntityComponent<void>* Find(const std::type_info& type) const {
        // One class almost always has one type info object, so the scan first looks for that
        // very object (inline: enable and disable look up each time).
        for (size_t i = 0; i < _listedCount; ++i) {
            if (const Listed& listed = ListedAt(i); listed.type == &type) {
                return listed.component;
            }
        }
        return FindByName(type);
    }
    /// Compares the classes by name, as type infos of one class from different libraries may
    /// be distinct objects.
    EntityComponent<void>* FindByName(const std::type_info& type) const;

    /// A listed component and its exact class.
    struct Listed {
        const std::type_info* type;
        EntityComponent<void>* component;
    };
    /// Listed in the entity itself; the rest go to `_moreListed`.
    static constexpr size_t INLINE_LISTED = 4;

    const Listed& ListedAt(size_t index) const {
        return index < INLINE_LISTED ? _inlineListed[index] : _moreListed[index - INLINE_LISTED];
    }
    Listed& ListedAt(size_t index) {
        return index < INLINE_LISTED ? _inlineListed[index] : _moreListed[index - INLINE_LISTED];
    }

    // What every switch and registration update reads comes first, together.
    Utilities::BitSet _componentsBitSet;
    /// Bits switched on or off since the archetype memberships were last brought up to date:
    /// only archetypes that require or exclude one of them need a look.
    Utilities::BitSet _changedComponents;
    /// Where the world's registered-entities list holds this entity while it is enabled.
    int _registeredSlot = -1;
    /// Small and unique among live entities: archetypes index their membership tables by it.
    int _memberId;
    bool _needToUpdateRegistration = false;
    /// Registered anew since then: every archetype needs a look, whatever changed.
    bool _needFullRegistrationCheck = false;
    uint32_t _listedCount = 0;

    /// The listed components by exact class, in listing order. An entity has a handful, so a
    /// scan of a short array in the entity beats hashing the class, and a heap buffer, on every
    /// lookup (enable and disable look up each time).
    std::array<Listed, INLINE_LISTED> _inlineListed{};
    std::vector<Listed> _moreListed;
};

template <class T> T* Entity::EComponent() const {
    return static_cast<T*>(Find(typeid(T)));
}

template <class T> T* Entity::AddEComponent() {
    if (T* listed = EComponent<T>()) {
        return listed;
    }
    if (auto* unlisted = FindUnlisted(Engine::TypeName::Id<T>())) {
        return static_cast<T*>(unlisted);
    }
    return GetSceneObject().AddComponent<T>();
}

template <class T> void Entity::DisableComponent() {
    if (T* component = EComponent<T>()) {
        component->Disable();
    }
}

} // namespace Bramblekit::Core::ECS
