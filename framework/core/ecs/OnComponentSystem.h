// The older per-component system: an entity system whose archetype also requires a component of
// class T, and which keeps the registered entities' T components in AffectedComponents. Kept for
// the systems written against it; new systems derive from OnEntitySystem.
#pragma once

#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

#include "framework/core/ecs/EcsReadOnlyList.h"
#include "framework/core/ecs/Entity.h"
#include "framework/core/ecs/OnEntitySystem.h"

namespace Bramblekit::Core::ECS {

template <class T>
class [[deprecated("OnComponentSystem is obsolete. Use OnEntitySystem instead.")]] OnComponentSystem
    : public OnEntitySystem {
protected:
    /// The T components of the registered entities, each listed after its OnComponentRegistered.
    const EcsReadOnlyList<T>& AffectedComponents() const {
        return _affectedComponents;
    }

    virtual void OnComponentRegistered(T & component) {
        (void)component;
    }
    virtual void OnComponentUnregistered(T & component) {
        (void)component;
    }

    ComponentTypes AdditionalRequiredComponents() const override {
        return {Engine::TypeName::Id<T>()};
    }

    void OnEnable() override {
        Forget();
        OnEntitySystem::OnEnable();
    }
    void OnDisable() override {
        Forget();
        OnEntitySystem::OnDisable();
    }

    void OnEntityRegistered(Entity & entity) override {
        T* component = entity.EComponent<T>();
        if (component == nullptr) {
            return; // destroyed since the entity joined; it leaves at the next update
        }
        OnComponentRegistered(*component);
        _affectedComponents.Add(component);
        _componentsByEntity[&entity] = component;
    }

    void OnEntityUnregistered(Entity & entity) override {
        // The component recorded at registration: one destroyed on its own is no longer on the
        // entity by now, yet must leave the list. It is not handed to the hook once destroyed.
        auto found = _componentsByEntity.find(&entity);
        if (found == _componentsByEntity.end()) {
            return;
        }
        Engine::Ref<T> component = found->second;
        _componentsByEntity.erase(found);
        _affectedComponents.Remove(component.Raw());
        if (T* live = component.Get()) {
            OnComponentUnregistered(*live);
        }
    }

private:
    void Forget() {
        _affectedComponents.Clear();
        _componentsByEntity.clear();
    }

    EcsReadOnlyList<T> _affectedComponents;
    std::unordered_map<const Entity*, Engine::Ref<T>> _componentsByEntity;
};

} // namespace Bramblekit::Core::ECS
