// A node of a scene: name, layer, active-self flag, a Transform (or RectTransform), an ordered
// list of components and child objects. Active in hierarchy = active self and every parent active.
#pragma once

#include <memory>
#include <memory_resource>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SiblingList.h"
#include "engine/core/Transform.h"

namespace Engine {

class SceneObject final : public Object {
public:
    /// Creates an active object in the active scene, or under `parent` (in the parent's scene).
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
    /// As Create, with a RectTransform in place of the Transform (UI objects).
    static SceneObject* CreateUI(std::string name, SceneObject* parent = nullptr);

    ~SceneObject() override;

    template <class T, class... Args> T* AddComponent(Args&&... args);
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    /// First T on this object or a descendant (depth first, this object first).
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// First T on this object or an ancestor.
    template <class T> T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& GetAllComponents() const { return _components; }

    Transform& GetTransform() const { return *_transform; }
    /// The RectTransform of a UI object; null for other objects.
    RectTransform* GetRectTransform() const;

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    int GetLayer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    SceneObject* GetParent() const { return _parent; }
    /// Moves the object under `parent` (null: to the scene root). With `worldPositionStays` the
    /// world placement is kept, otherwise the local one.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    /// The children in order. Ask again after destroying or moving a child: its place in a list
    /// taken before stays empty (null) until the next call.
    const std::vector<SceneObject*>& GetChildren() const { return _children.Compacted(); }
    SceneObject* GetChild(size_t index) const { return GetChildren().at(index); }
    /// Position among its siblings (or among the scene's roots).
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(int(Siblings().size()) - 1); }
    /// Depth-first search of the subtree by object name, this object excluded.
    SceneObject* FindChild(const std::string& name) const;

    Scene& GetScene() const { return *_scene; }
    /// Keeps the object's root alive when another scene is loaded.
    void DontDestroyOnLoad();

protected:
    void DestroyObject(bool immediate) override;

private:
    friend class Runtime;
    friend class Component;
    friend class SiblingList;
    friend class ObjectList;
    SceneObject(std::string name, bool rect);
    static SceneObject* CreateIn(std::string name, SceneObject* parent, bool rect);

    Component* Attach(std::unique_ptr<Component> component);
    void UpdateActiveInHierarchy();
    void CollectSubtree(std::pmr::vector<SceneObject*>& out);
    /// Stack room for the lists one activity change walks.
    static constexpr size_t ACTIVATION_STACK_BYTES = 4096;
    SiblingList& Siblings() const;
    void DetachFromParent();
    /// Destroys the children that a teardown callback of the subtree made under this dying
    /// object: they cannot outlive it.
    void DestroyLateChildren(bool immediate);

    std::unique_ptr<Transform> _transform;
    std::vector<std::unique_ptr<Component>> _components;
    /// Walks inside the object pass over the holes; only a look from outside closes them.
    mutable SiblingList _children;
    SceneObject* _parent = nullptr;
    Scene* _scene = nullptr;
    /// Place among its siblings (the parent's children, or the scene's roots when a root) and
    /// in the runtime's list of objects; kept by those lists, also when they close up on a look.
    mutable size_t _siblingSlot = NO_SLOT;
    mutable size_t _objectSlot = NO_SLOT;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
};

template <class T, class... Args> T* SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    return static_cast<T*>(Attach(std::move(component)));
}

template <class T> T* SceneObject::GetComponent() const {
    for (const auto& component : _components) {
        if (auto* typed = dynamic_cast<T*>(component.get()); typed && component->IsAlive()) {
            return typed;
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : _components) {
        if (auto* typed = dynamic_cast<T*>(component.get()); typed && component->IsAlive()) {
            found.push_back(typed);
        }
    }
    return found;
}

template <class T> T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) {
        return nullptr;
    }
    if (T* own = GetComponent<T>()) {
        return own;
    }
    for (SceneObject* child : _children) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !_activeInHierarchy) {
        return found;
    }
    for (T* own : GetComponents<T>()) {
        found.push_back(own);
    }
    for (SceneObject* child : _children) {
        for (T* inChild : child->GetComponentsInChildren<T>(includeInactive)) {
            found.push_back(inChild);
        }
    }
    return found;
}

template <class T> T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* node = this; node; node = node->_parent) {
        if (T* found = node->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T> T* Component::GetComponent() const {
    return _owner->GetComponent<T>();
}

} // namespace Engine
