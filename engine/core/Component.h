// A behaviour or data block attached to a scene object. The engine calls the lifecycle hooks in
// a fixed order: OnCreate (once, when its object is first active in the hierarchy), OnEnable,
// OnStart (once, before its first update), OnUpdate / OnFixedUpdate / OnLateUpdate each frame,
// OnDisable, OnDestroy, and OnApplicationQuit at quit.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/core/ComponentHook.h"
#include "engine/core/Object.h"

namespace Engine {

class SceneObject;
class Transform;

class Component : public Object {
public:
    SceneObject& GetSceneObject() const { return *_owner; }
    Transform& GetTransform() const;

    /// The component's own switch; it runs only when also active in the hierarchy.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, and its object active in the hierarchy (between OnEnable and OnDisable).
    bool IsActiveAndEnabled() const { return _enableCalled; }

    template <class T> T* GetComponent() const;

protected:
    Component() = default;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    // A per-frame hook left as it is here marks itself unused, so the runtime stops calling it
    // on this component after the first time.
    virtual void OnUpdate() { _unusedHooks |= HookBit(ComponentHook::Update); }
    virtual void OnFixedUpdate() { _unusedHooks |= HookBit(ComponentHook::FixedUpdate); }
    virtual void OnLateUpdate() { _unusedHooks |= HookBit(ComponentHook::LateUpdate); }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

    void DestroyObject(bool immediate) override;

private:
    friend class SceneObject;
    friend class Runtime;
    friend class ComponentLifecycle;
    friend class HookList;

    SceneObject* _owner = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _enableCalled = false;
    /// Hooks found not overridden, as HookBit flags; the runtime lists the component for the rest.
    uint8_t _unusedHooks = 0;
    /// Slot in each of the runtime's hook lists while listed there; npos otherwise.
    std::array<size_t, COMPONENT_HOOK_COUNT> _hookSlots{static_cast<size_t>(-1), static_cast<size_t>(-1),
                                                        static_cast<size_t>(-1), static_cast<size_t>(-1)};
};

} // namespace Engine

// Component::GetComponent needs the full SceneObject; it is defined there.
#include "engine/core/SceneObject.h"
