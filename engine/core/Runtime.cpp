#include "engine/core/Runtime.h"

#include <algorithm>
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
        throw std::logic_error("only one Engine::Runtime may exist at a time");
    }
    _current = this;
    Time::Reset(_clock);
    Keyboard::Reset();
    Screen::Reset();
    Application::Reset();
    StaticState::ResetAll();
    _objects.reserve(256);
    _running.reserve(256);
}

Runtime::~Runtime() {
    Quit();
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
    if (slot) {
        throw std::logic_error("two runtime modules claim one slot of the phase table");
    }
    slot = &module;
}

void Runtime::StartPending() {
    for (size_t i = 0, n = _running.size(); i < n; ++i) {
        Component* component = _running[i];
        if (component && !ComponentLifecycle::IsStarted(*component)) {
            ComponentLifecycle::Start(*component);
        }
    }
}

void Runtime::RunPhysicsSteps() {
    StartPending();
    _fixedAccumulator += Time::DeltaTime();
    const double step = Time::FixedDeltaTime();
    while (_fixedAccumulator + 1e-9 >= step) {
        _fixedAccumulator -= step;
        Time::SetInFixedStep(true);
        for (size_t i = 0, n = _running.size(); i < n; ++i) {
            Component* component = _running[i];
            if (component && ComponentLifecycle::IsStarted(*component)) {
                ComponentLifecycle::FixedUpdate(*component);
            }
        }
        RunPhase(LoopPhase::FixedUpdate);
        RunPhase(LoopPhase::PhysicsStep);
        Time::SetInFixedStep(false);
    }
}

void Runtime::RunUpdate() {
    StartPending();
    for (size_t i = 0, n = _running.size(); i < n; ++i) {
        Component* component = _running[i];
        if (component && ComponentLifecycle::IsStarted(*component)) {
            ComponentLifecycle::Update(*component);
        }
    }
    RunPhase(LoopPhase::Update);
}

void Runtime::RunLateUpdate() {
    for (size_t i = 0, n = _running.size(); i < n; ++i) {
        Component* component = _running[i];
        if (component && ComponentLifecycle::IsStarted(*component)) {
            ComponentLifecycle::LateUpdate(*component);
        }
    }
    RunPhase(LoopPhase::LateUpdate);
}

void Runtime::Quit() {
    if (_quit) {
        return;
    }
    _quit = true;
    Application::_quitting = true;
    for (size_t i = 0; i < _objects.size(); ++i) {
        SceneObject* object = _objects[i].get();
        if (!object->IsAlive()) {
            continue;
        }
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
    for (size_t i = 0; i < _objects.size(); ++i) {
        SceneObject* object = _objects[i].get();
        if (object->IsAlive() && object->GetParent() == nullptr) {
            Object::Destroy(object);
        }
    }
    SweepDestroyed();
    _objects.clear();
}

SceneObject* Runtime::Adopt(std::unique_ptr<SceneObject> object) {
    _objects.push_back(std::move(object));
    return _objects.back().get();
}

void Runtime::Free(SceneObject* object) {
    auto found =
        std::find_if(_objects.begin(), _objects.end(), [object](const auto& owned) { return owned.get() == object; });
    if (found != _objects.end()) {
        _objects.erase(found);
    }
}

void Runtime::AddRunning(Component& component) {
    component._runningIndex = _running.size();
    _running.push_back(&component);
}

void Runtime::RemoveRunning(Component& component) {
    if (component._runningIndex < _running.size() && _running[component._runningIndex] == &component) {
        _running[component._runningIndex] = nullptr;
        _runningHasHoles = true;
    }
    component._runningIndex = static_cast<size_t>(-1);
}

void Runtime::CompactRunning() {
    size_t write = 0;
    for (size_t read = 0; read < _running.size(); ++read) {
        if (Component* component = _running[read]) {
            component->_runningIndex = write;
            _running[write++] = component;
        }
    }
    _running.resize(write);
    _runningHasHoles = false;
}

void Runtime::SweepDestroyed() {
    if (_runningHasHoles) {
        CompactRunning();
    }
    _componentGraveyard.clear();
    if (_objectsDestroyed) {
        _objectsDestroyed = false;
        std::erase_if(_objects, [](const auto& object) { return !object->IsAlive(); });
    }
}

} // namespace Engine
