#include "engine/core/ComponentLifecycle.h"

#include "engine/core/Runtime.h"

namespace Engine {

void ComponentLifecycle::Activate(Component& component) {
    if (!component.IsAlive()) {
        return;
    }
    if (!component._created) {
        component._created = true;
        component.OnCreate();
    }
    // OnCreate may have switched the component or its object off, or destroyed it.
    if (component.IsAlive() && component._enabled && !component._enableCalled &&
        component._owner->IsActiveInHierarchy()) {
        component._enableCalled = true;
        Runtime::Current().AddRunning(component);
        component.OnEnable();
    }
}

void ComponentLifecycle::Deactivate(Component& component) {
    if (!component._enableCalled) {
        return;
    }
    component._enableCalled = false;
    Runtime::Current().RemoveRunning(component);
    component.OnDisable();
}

void ComponentLifecycle::Destroy(Component& component) {
    if (!component.IsAlive()) {
        return;
    }
    Deactivate(component);
    if (component._created) {
        component.OnDestroy();
    }
    component.MarkDestroyed();
}

void ComponentLifecycle::Start(Component& component) {
    component._started = true;
    component.OnStart();
}

void ComponentLifecycle::Update(Component& component) { component.OnUpdate(); }
void ComponentLifecycle::FixedUpdate(Component& component) { component.OnFixedUpdate(); }
void ComponentLifecycle::LateUpdate(Component& component) { component.OnLateUpdate(); }
void ComponentLifecycle::ApplicationQuit(Component& component) {
    if (component._created) {
        component.OnApplicationQuit();
    }
}
bool ComponentLifecycle::IsStarted(const Component& component) { return component._started; }

} // namespace Engine
