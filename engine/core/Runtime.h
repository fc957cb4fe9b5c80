// The running engine: owns every scene object, the scenes and the runtime modules, and runs the
// frame in its fixed order (input, physics steps, update, late update, deferred destruction,
// rendering). Exactly one runtime exists at a time; creating one resets the engine's statics.
#pragma once

#include <array>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/HookList.h"
#include "engine/core/IClock.h"
#include "engine/core/ObjectList.h"
#include "engine/core/RuntimeModule.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"

namespace Engine {

class Runtime {
public:
    explicit Runtime(const IClock& clock);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool Exists() { return _current != nullptr; }

    /// Runs one frame that took `unscaledDelta` seconds.
    void Step(float unscaledDelta);
    /// The quit sequence: OnApplicationQuit everywhere, modules' OnQuit, then every object is
    /// destroyed. Runs once; the destructor runs it if nobody did.
    void Quit();
    bool HasQuit() const { return _quit; }

    SceneManager& Scenes() { return _scenes; }
    const IClock& Clock() const { return *_clock; }

    /// The module of class M, created on first request.
    template <class M> M& Module();
    template <class M> M* FindModule() const;

    /// Every object not freed yet, in creation order (walking it passes over freed ones' slots).
    const ObjectList& Objects() const { return _objects; }
    /// Components of class T (or derived) on objects active in the hierarchy.
    template <class T> std::vector<T*> FindObjectsOfType() const;
    template <class T> T* FindObjectOfType() const;

private:
    friend class SceneObject;
    friend class Component;
    friend class ComponentLifecycle;

    static constexpr uint8_t FRAME_HOOKS =
        HookBit(ComponentHook::FixedUpdate) | HookBit(ComponentHook::Update) | HookBit(ComponentHook::LateUpdate);

    SceneObject* Adopt(std::unique_ptr<SceneObject> object);
    void Free(SceneObject* object);
    void Bury(std::unique_ptr<Component> component) { _componentGraveyard.push_back(std::move(component)); }
    /// Lists a component that starts running for the hooks it needs. A started component whose
    /// frame hooks are all found unused (most data components) needs none, which its flags tell
    /// inline: components are switched on and off far more often than they are listed.
    void AddRunning(Component& component) {
        if (!component._started || (component._unusedHooks & FRAME_HOOKS) != FRAME_HOOKS) {
            ListRunning(component);
        }
    }
    void ListRunning(Component& component);
    /// A component in no list has no slot in any, which its slots tell without a visit to the
    /// lists.
    void RemoveRunning(Component& component) {
        for (size_t hook = 0; hook < COMPONENT_HOOK_COUNT; ++hook) {
            if (component._hookSlots[hook] != NO_SLOT) {
                _hooks[hook].Remove(component);
            }
        }
    }
    /// Calls `hook` through `call` on every started component listed for it when the pass
    /// begins; a component whose hook turns out not to be overridden leaves the list.
    template <class Call> void RunHook(ComponentHook hook, Call call);
    void SweepDestroyed();
    void RunPhase(LoopPhase phase);
    /// Gives `module` its slot in the phase table; a second module for one slot is refused.
    void Place(RuntimeModule& module);
    /// OnStart of every running component not started yet.
    void StartPending();
    void RunPhysicsSteps();
    void RunUpdate();
    void RunLateUpdate();

    static Runtime* _current;
    const IClock* _clock;
    SceneManager _scenes;
    std::vector<std::pair<TypeId, std::unique_ptr<RuntimeModule>>> _modules;
    std::array<RuntimeModule*, PhaseTable::SLOT_COUNT> _slots{};
    ObjectList _objects;
    std::vector<std::unique_ptr<Component>> _componentGraveyard;
    /// One list per hook; a component is listed for a hook until it is known not to use it.
    std::array<HookList, COMPONENT_HOOK_COUNT> _hooks{
        HookList(ComponentHook::Start), HookList(ComponentHook::FixedUpdate), HookList(ComponentHook::Update),
        HookList(ComponentHook::LateUpdate)};
    bool _objectsDestroyed = false;
    double _fixedAccumulator = 0.0;
    bool _quit = false;
};

template <class M> M& Runtime::Module() {
    if (M* found = FindModule<M>()) {
        return *found;
    }
    auto module = std::make_unique<M>();
    M* raw = module.get();
    Place(*raw);
    _modules.emplace_back(TypeName::Id<M>(), std::move(module));
    return *raw;
}

template <class M> M* Runtime::FindModule() const {
    for (const auto& [id, module] : _modules) {
        if (id == TypeName::Id<M>()) {
            return static_cast<M*>(module.get());
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> Runtime::FindObjectsOfType() const {
    std::vector<T*> found;
    for (const auto& object : _objects) {
        if (object->IsAlive() && object->IsActiveInHierarchy()) {
            for (T* component : object->GetComponents<T>()) {
                found.push_back(component);
            }
        }
    }
    return found;
}

template <class T> T* Runtime::FindObjectOfType() const {
    for (const auto& object : _objects) {
        if (object->IsAlive() && object->IsActiveInHierarchy()) {
            if (T* component = object->GetComponent<T>()) {
                return component;
            }
        }
    }
    return nullptr;
}

} // namespace Engine
