/*
 * Switches a component on or off and takes it out of its object, leaving the hook calls to
 * ComponentLifecycle.
 */
#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/ComponentLifecycle.h"
#include "engine/core/Runtime.h"

namespace Engine {

Transform& Component::GetTransform() const {
    return _owner->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled || !IsAlive()) {
        return;
    }
    _enabled = enabled;
    if (enabled) {
        // On an inactive object only the flag changes; Activate reads it later.
        if (_owner->IsActiveInHierarchy()) {
            ComponentLifecycle::Activate(*this);
        }
    } else {
        ComponentLifecycle::Deactivate(*this);
    }
}

void Component::DestroyObject(bool immediate) {
    ComponentLifecycle::Destroy(*this);
    auto& list = _owner->_components;
    auto found = std::find_if(list.begin(), list.end(), [this](const auto& owned) { return owned.get() == this; });
    if (found == list.end()) {
        return;
    }
    // Ownership leaves the list before the erase; with `immediate` the component is freed when
    // `self` goes out of scope.
    std::unique_ptr<Component> self = std::move(*found);
    list.erase(found);
    if (!immediate) {
        Runtime::Current().Bury(std::move(self));
    }
}

} // namespace Engine
