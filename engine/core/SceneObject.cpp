/*
 * Builds, switches, moves and destroys the nodes of a scene tree. A node sits in exactly one
 * sibling list, picked by Siblings() from its parent or, for a root, its scene, so moves must
 * detach before changing those links and add after. Activity changes and teardown first collect
 * the subtree parent first, then run component callbacks over a list of Refs, because a callback
 * may destroy or switch other objects.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory_resource>

#include "engine/core/ComponentLifecycle.h"
#include "engine/core/Logger.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Runtime.h"

namespace Engine {

SceneObject::SceneObject(std::string name, bool rect) {
    SetName(std::move(name));
    if (rect) {
        _transform = std::make_unique<RectTransform>(*this);
    } else {
        _transform = std::make_unique<Transform>(*this);
    }
}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    return CreateIn(std::move(name), parent, false);
}

SceneObject* SceneObject::CreateUI(std::string name, SceneObject* parent) {
    return CreateIn(std::move(name), parent, true);
}

SceneObject* SceneObject::CreateIn(std::string name, SceneObject* parent, bool rect) {
    Runtime& runtime = Runtime::Current();
    SceneObject* object = runtime.Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name), rect)));
    if (parent) {
        object->_parent = parent;
        object->_scene = parent->_scene;
        parent->_children.Add(object);
    } else {
        object->_scene = &runtime.Scenes().GetActiveScene();
        object->_scene->_roots.Add(object);
    }
    // Set directly, without UpdateActiveInHierarchy: a new object has no components yet, so there
    // is no callback to run.
    object->_activeInHierarchy = !parent || parent->_activeInHierarchy;
    return object;
}

RectTransform* SceneObject::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(_transform.get());
}

Component* SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->_owner = this;
    raw->SetName(GetName());
    _components.push_back(std::move(component));
    // On an inactive object the component waits until UpdateActiveInHierarchy finds the object
    // active.
    if (_activeInHierarchy) {
        ComponentLifecycle::Activate(*raw);
    }
    return raw;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active || !IsAlive()) {
        return;
    }
    _activeSelf = active;
    UpdateActiveInHierarchy();
}

// Adds each parent before its children. Callers rely on that order to settle flags from the top
// down and to free from the bottom up.
void SceneObject::CollectSubtree(std::pmr::vector<SceneObject*>& out) {
    out.push_back(this);
    for (SceneObject* child : _children) {
        child->CollectSubtree(out);
    }
}

void SceneObject::UpdateActiveInHierarchy() {
    const bool active = _activeSelf && (!_parent || _parent->_activeInHierarchy);
    if (active == _activeInHierarchy) {
        return;
    }
    // Flags first for the whole subtree, so every callback sees the final state; then the
    // callbacks, parent first, each component in order. The lists live on the stack unless the
    // subtree is large (switching a whole level), so toggling an object during play allocates
    // nothing; each call has its own, as callbacks may switch other objects.
    std::array<std::byte, ACTIVATION_STACK_BYTES> room;
    // The arena takes nothing back until it goes out of scope, so a vector that regrows leaves its
    // old block using up room; hence the reserves below.
    std::pmr::monotonic_buffer_resource arena(room.data(), room.size());
    std::pmr::vector<SceneObject*> changed(&arena);
    std::pmr::vector<SceneObject*> subtree(&arena);
    subtree.reserve(16);
    CollectSubtree(subtree);
    changed.reserve(subtree.size());
    size_t componentCount = 0;
    for (SceneObject* object : subtree) {
        // The parent's flag is already final here. Switching off A also turns off its child B,
        // while a child that was itself off stays off and gets no callbacks.
        bool now = object->_activeSelf && (!object->_parent || object->_parent->_activeInHierarchy);
        if (now != object->_activeInHierarchy) {
            object->_activeInHierarchy = now;
            changed.push_back(object);
            componentCount += object->_components.size();
        }
    }
    std::pmr::vector<Ref<Component>> components(&arena);
    components.reserve(componentCount);
    for (SceneObject* object : changed) {
        for (const auto& component : object->_components) {
            components.emplace_back(component.get());
        }
    }
    // An earlier callback may have destroyed this component, or switched its owner back, in which
    // case the nested call has already dealt with it. Both are checked again before each callback.
    for (const Ref<Component>& component : components) {
        Component* live = component.Get();
        if (!live) {
            continue;
        }
        if (active && live->_owner->_activeInHierarchy) {
            ComponentLifecycle::Activate(*live);
        } else if (!active && !live->_owner->_activeInHierarchy) {
            ComponentLifecycle::Deactivate(*live);
        }
    }
}

SiblingList& SceneObject::Siblings() const {
    return _parent ? _parent->_children : _scene->_roots;
}

int SceneObject::GetSiblingIndex() const {
    return int(Siblings().IndexOf(*this));
}

void SceneObject::SetSiblingIndex(int index) {
    // Clamped before the cast: -1 as size_t would be huge and land the object last instead of
    // first.
    Siblings().Move(*this, size_t(std::max(index, 0)));
}

// Each child's whole subtree is searched before the next child, so a match under the first child
// wins over a second child of the same name.
SceneObject* SceneObject::FindChild(const std::string& name) const {
    for (SceneObject* child : _children) {
        if (child->GetName() == name) {
            return child;
        }
        if (SceneObject* found = child->FindChild(name)) {
            return found;
        }
    }
    return nullptr;
}

void SceneObject::DetachFromParent() {
    // Must come before _parent is cleared, since Siblings() uses it to find the list that holds
    // this object.
    Siblings().Remove(*this);
    _parent = nullptr;
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    // Walks up from the new parent. A cycle would leave the loops that follow _parent, and the
    // recursion over children, without an end.
    for (SceneObject* node = parent; node; node = node->_parent) {
        if (node == this) {
            Logger::Error("Cannot parent '" + GetName() + "' under itself or one of its descendants.", this);
            return;
        }
    }
    if (parent == _parent) {
        return;
    }
    // World values are read while the old parent is still linked, as they depend on it.
    glm::vec3 position = _transform->GetPosition();
    glm::quat rotation = _transform->GetRotation();
    glm::vec3 scale = _transform->GetLossyScale();
    DetachFromParent();
    _parent = parent;
    Scene* scene = parent ? parent->_scene : &Runtime::Current().Scenes().GetActiveScene();
    std::pmr::vector<SceneObject*> subtree;
    CollectSubtree(subtree);
    for (SceneObject* object : subtree) {
        object->_scene = scene;
    }
    // _parent and _scene already point to the new place, so this resolves to the new list and the
    // object goes in last.
    Siblings().Add(this);
    if (worldPositionStays) {
        _transform->SetPosition(position);
        _transform->SetRotation(rotation);
        // Dividing undoes the new parent's scale: world scale 2 under a parent of scale 4 gives
        // local scale 0.5.
        glm::vec3 parentScale = parent ? parent->_transform->GetLossyScale() : glm::vec3(1.f);
        _transform->SetLocalScale(scale / parentScale);
    }
    // The new parent may differ in activity from the old one, which switches this subtree on or
    // off.
    UpdateActiveInHierarchy();
}

void SceneObject::DontDestroyOnLoad() {
    SceneObject* root = this;
    while (root->_parent) {
        root = root->_parent;
    }
    Scene& persistent = Runtime::Current().Scenes().GetPersistentScene();
    if (root->_scene == &persistent) {
        return;
    }
    // Done while _scene is still the old scene, because a root's sibling list is found through it.
    root->DetachFromParent();
    std::pmr::vector<SceneObject*> subtree;
    root->CollectSubtree(subtree);
    for (SceneObject* object : subtree) {
        object->_scene = &persistent;
    }
    persistent._roots.Add(root);
}

void SceneObject::DestroyLateChildren(bool immediate) {
    // By slot: each one's own teardown leaves a hole here and may make more.
    for (size_t slot = 0; slot < _children.SlotCount(); ++slot) {
        // The original children are already marked destroyed, so only those made during teardown
        // pass this test. The slot count is read again on each turn, so children added meanwhile
        // are reached too.
        if (SceneObject* child = _children.At(slot); Engine::IsAlive(child)) {
            child->DestroyObject(immediate);
        }
    }
}

void SceneObject::DestroyObject(bool immediate) {
    std::pmr::vector<SceneObject*> subtree;
    CollectSubtree(subtree);
    // Every OnDisable of the subtree first, then every OnDestroy, parent first.
    std::vector<Ref<Component>> components;
    for (SceneObject* object : subtree) {
        for (const auto& component : object->_components) {
            components.emplace_back(component.get());
        }
    }
    for (const Ref<Component>& component : components) {
        if (Component* live = component.Get()) {
            ComponentLifecycle::Deactivate(*live);
        }
    }
    for (const Ref<Component>& component : components) {
        // A component destroyed during the OnDisable pass gives null here and is skipped.
        if (Component* live = component.Get()) {
            ComponentLifecycle::Destroy(*live);
        }
    }
    for (SceneObject* object : subtree) {
        // Marked before the late children are handled, as that step tells them apart by being
        // alive.
        object->MarkDestroyed();
        object->_activeInHierarchy = false;
    }
    for (SceneObject* object : subtree) {
        object->DestroyLateChildren(immediate);
    }
    // Only the top object leaves its list; descendants stay linked to parents that die with them.
    DetachFromParent();
    Runtime& runtime = Runtime::Current();
    if (immediate) {
        // Reversed, so children are freed before their parents.
        for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
            runtime.Free(*it);
        }
    } else {
        // Nothing is freed on this path; the objects stay allocated and the flag tells the runtime
        // that some are destroyed.
        runtime._objectsDestroyed = true;
    }
}

} // namespace Engine
