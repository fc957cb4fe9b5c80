/*
 * Runs the engine frame by frame and tears it down at the end. Within a frame, Step alternates
 * between component hooks, read from one list per hook, and module calls, looked up through the
 * phase table. Both lists and table may change while they are being walked, so the loops go by
 * index and rely on removal leaving a hole instead of shifting entries. SweepDestroyed frees what
 * was destroyed with deferral and closes those holes, once per frame and once more in Quit. After
 * Quit, Step does nothing.
 */
#include "engine/core/Runtime.h"

#include <cassert>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/ComponentLifecycle.h"
#include "engine/core/Keyboard.h"
#include "engine/core/Screen.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"

namespace Engine {

Runtime* Runtime::_current = nullptr;

Runtime::Runtime(const IClock& clock) : _clock(&clock) {
    if (_current) {
        // The destructor does not run for a constructor that throws, so the runtime already in
        // place stays current.
        throw std::logic_error("only one Engine::Runtime may exist at a time");
    }
    _current = this;
    Time::Reset(_clock);
    Keyboard::Reset();
    Screen::Reset();
    Application::Reset();
    StaticState::ResetAll();
    _objects.Reserve(256);
}

Runtime::~Runtime() {
    // Quit comes first, while the modules and the current runtime can still be reached by the
    // callbacks it triggers.
    Quit();
    // The slots are raw pointers into the modules, so they are emptied before their owners go.
    _slots.fill(nullptr);
    _modules.clear();
    _current = nullptr;
}

Runtime& Runtime::Current() {
    assert(_current && "no Engine::Runtime is running");
    return *_current;
}

void Runtime::Step(float unscaledDelta) {
    if (_quit) {
        return;
    }
    Time::BeginFrame(unscaledDelta);
    RunPhase(LoopPhase::Input);
    RunPhysicsSteps();
    RunUpdate();
    RunLateUpdate();
    SweepDestroyed();
    RunPhase(LoopPhase::EndOfFrame);
    RunPhase(LoopPhase::Render);
    Keyboard::EndFrame();
}

void Runtime::RunPhase(LoopPhase phase) {
    // A module created during the phase is called in it when its row is still to come.
    for (const PhaseTable::Row& row : PhaseTable::ROWS) {
        if (row.phase == phase) {
            if (RuntimeModule* module = _slots[PhaseTable::Index(row.slot)]) {
                module->OnPhase(phase);
            }
        }
    }
}

void Runtime::Place(RuntimeModule& module) {
    RuntimeModule*& slot = _slots[PhaseTable::Index(module.Slot())];
    // Module calls this before storing the new module, so a refusal destroys the newcomer and
    // leaves the table unchanged.
    if (slot) {
        throw std::logic_error("two runtime modules claim one slot of the phase table");
    }
    slot = &module;
}

void Runtime::StartPending() {
    // Components that start running meanwhile wait for the next call, as they would in a pass.
    HookList& pending = _hooks[HookIndex(ComponentHook::Start)];
    for (size_t i = 0, n = pending.SlotCount(); i < n; ++i) {
        if (Component* component = pending.At(i)) {
            // Unlisted before the call, so the component is not touched again after its OnStart,
            // which may destroy it.
            pending.Remove(*component);
            ComponentLifecycle::Start(*component);
        }
    }
}

template <class Call> void Runtime::RunHook(ComponentHook hook, Call call) {
    HookList& list = _hooks[HookIndex(hook)];
    // The count is taken once: components listed during the pass land beyond it and wait for the
    // next one.
    for (size_t i = 0, n = list.SlotCount(); i < n; ++i) {
        Component* component = list.At(i);
        if (component && ComponentLifecycle::IsStarted(*component)) {
            call(*component);
            // Still in its slot means still alive and listed (removal leaves a hole there).
            if (list.At(i) == component && (component->_unusedHooks & HookBit(hook))) {
                list.Remove(*component);
            }
        }
    }
}

void Runtime::RunPhysicsSteps() {
    // Done even when the frame has no physics step, and before the first one, so FixedUpdate finds
    // these components started.
    StartPending();
    _fixedAccumulator += Time::DeltaTime();
    const double step = Time::FixedDeltaTime();
    // Whole steps are taken and the remainder carries over: with a step of 0.02, a frame of 0.05
    // runs two and keeps 0.01. The small tolerance stops rounding error from delaying a step that
    // is due, and can leave the remainder a hair below zero.
    while (_fixedAccumulator + 1e-9 >= step) {
        _fixedAccumulator -= step;
        Time::SetInFixedStep(true);
        RunHook(ComponentHook::FixedUpdate, &ComponentLifecycle::FixedUpdate);
        RunPhase(LoopPhase::FixedUpdate);
        RunPhase(LoopPhase::PhysicsStep);
        Time::SetInFixedStep(false);
    }
}

void Runtime::RunUpdate() {
    // Catches components that began running during the physics steps, so they start before their
    // first Update.
    StartPending();
    RunHook(ComponentHook::Update, &ComponentLifecycle::Update);
    RunPhase(LoopPhase::Update);
}

void Runtime::RunLateUpdate() {
    RunHook(ComponentHook::LateUpdate, &ComponentLifecycle::LateUpdate);
    RunPhase(LoopPhase::LateUpdate);
}

void Runtime::Quit() {
    if (_quit) {
        return;
    }
    _quit = true;
    Application::_quitting = true;
    // The slot count is read again on each turn, so objects created by a quit handler are reached
    // too.
    for (size_t i = 0; i < _objects.SlotCount(); ++i) {
        SceneObject* object = _objects.At(i);
        if (!IsAlive(object)) {
            continue;
        }
        // Handlers run on a copy of the pointers, because one may add or remove components on this
        // object.
        std::vector<Component*> components;
        for (const auto& component : object->GetAllComponents()) {
            components.push_back(component.get());
        }
        for (Component* component : components) {
            if (component->IsAlive()) {
                ComponentLifecycle::ApplicationQuit(*component);
            }
        }
    }
    // Index: a module's OnQuit may create another module, whose slot may still be to come.
    for (size_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i]) {
            _slots[i]->OnQuit();
        }
    }
    // Roots first; destroying a root takes its subtree with it.
    for (size_t i = 0; i < _objects.SlotCount(); ++i) {
        SceneObject* object = _objects.At(i);
        if (IsAlive(object) && object->GetParent() == nullptr) {
            Object::Destroy(object);
        }
    }
    // No further frame will run to free the objects just destroyed, so it happens here.
    SweepDestroyed();
    _objects.Clear();
}

SceneObject* Runtime::Adopt(std::unique_ptr<SceneObject> object) {
    SceneObject* adopted = object.get();
    _objects.Add(std::move(object));
    return adopted;
}

void Runtime::Free(SceneObject* object) {
    // The entry handed back frees the object once its slot is already a hole.
    _objects.Remove(*object);
}

void Runtime::ListRunning(Component& component) {
    // A component that was started earlier and is switched on again gets its frame hooks back
    // without a second OnStart.
    if (!ComponentLifecycle::IsStarted(component)) {
        _hooks[HookIndex(ComponentHook::Start)].Add(&component);
    }
    for (ComponentHook hook : {ComponentHook::FixedUpdate, ComponentHook::Update, ComponentHook::LateUpdate}) {
        if (!(component._unusedHooks & HookBit(hook))) {
            _hooks[HookIndex(hook)].Add(&component);
        }
    }
}

void Runtime::SweepDestroyed() {
    for (HookList& list : _hooks) {
        list.Compact();
    }
    _componentGraveyard.clear();
    // Frames in which no object was destroyed skip the walk over all objects.
    if (_objectsDestroyed) {
        // Lowered before the walk, so if freeing an object raises it again, the next sweep still
        // sees it.
        _objectsDestroyed = false;
        for (size_t i = 0; i < _objects.SlotCount(); ++i) {
            if (SceneObject* object = _objects.At(i); object && !object->IsAlive()) {
                Free(object);
            }
        }
    }
    // Also closes the holes objects freed at once have left.
    _objects.Compact();
}

} // namespace Engine
