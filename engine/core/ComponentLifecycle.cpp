/*
 * Moves a component through creation, enabling, disabling and destruction, using its own flags to
 * decide which hooks are due. Each hook runs inside a guard that logs standard exceptions, so the
 * steps after a failed hook still happen. Flags and the runtime's list change before the matching
 * hook is called, which keeps hooks that switch components on or off from repeating a transition.
 */
#include "engine/core/ComponentLifecycle.h"

#include <exception>

#include "engine/core/Format.h"
#include "engine/core/Logger.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeName.h"

namespace Engine {

namespace {
// A failing callback is reported and the frame goes on, as in common engines: one broken
// component must not take the whole game down.
template <class F> void Guarded(Component& component, const char* callback, F&& call) {
    // Only exceptions derived from std::exception stop here; anything else thrown passes through
    // to the caller.
    try {
        call();
    } catch (const std::exception& failure) {
        Logger::Error(Format("{0} in {1}.{2}: {3}", TypeName::Full(typeid(failure)), component.GetName(), callback,
                             failure.what()),
                      &component);
    }
}
} // namespace

void ComponentLifecycle::Activate(Component& component) {
    if (!component.IsAlive()) {
        return;
    }
    if (!component._created) {
        // Set before the call, so an OnCreate that throws or leads back here is not run twice.
        component._created = true;
        Guarded(component, "OnCreate", [&] { component.OnCreate(); });
    }
    // OnCreate may have switched the component or its object off, or destroyed it.
    if (component.IsAlive() && component._enabled && !component._enableCalled &&
        component._owner->IsActiveInHierarchy()) {
        component._enableCalled = true;
        Runtime::Current().AddRunning(component);
        Guarded(component, "OnEnable", [&] { component.OnEnable(); });
    }
}

void ComponentLifecycle::Deactivate(Component& component) {
    if (!component._enableCalled) {
        return;
    }
    // Cleared first: if OnDisable causes another Deactivate, that call returns at once.
    component._enableCalled = false;
    Runtime::Current().RemoveRunning(component);
    Guarded(component, "OnDisable", [&] { component.OnDisable(); });
}

void ComponentLifecycle::Destroy(Component& component) {
    if (!component.IsAlive()) {
        return;
    }
    Deactivate(component);
    // A component whose object was never active had no OnCreate, so it gets no OnDestroy either.
    if (component._created) {
        Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
    }
    component.MarkDestroyed();
}

void ComponentLifecycle::Start(Component& component) {
    // Set even if OnStart throws, so IsStarted reports true from here on.
    component._started = true;
    Guarded(component, "OnStart", [&] { component.OnStart(); });
}

void ComponentLifecycle::Update(Component& component) {
    Guarded(component, "OnUpdate", [&] { component.OnUpdate(); });
}
void ComponentLifecycle::FixedUpdate(Component& component) {
    Guarded(component, "OnFixedUpdate", [&] { component.OnFixedUpdate(); });
}
void ComponentLifecycle::LateUpdate(Component& component) {
    Guarded(component, "OnLateUpdate", [&] { component.OnLateUpdate(); });
}
void ComponentLifecycle::ApplicationQuit(Component& component) {
    if (component._created) {
        Guarded(component, "OnApplicationQuit", [&] { component.OnApplicationQuit(); });
    }
}

} // namespace Engine
