/*
 * Keeps each component's remembered slot in step with its place in the list.
 */
#include "engine/core/HookList.h"

#include "engine/core/Component.h"

namespace Engine {

void HookList::Add(Component& component) {
    component._hookSlots[_hook] = _entries.size();
    _entries.push_back(&component);
}

void HookList::Remove(Component& component) {
    size_t& slot = component._hookSlots[_hook];
    // Clears the entry only if it really holds this component, so removing an unlisted one
    // disturbs nobody else.
    if (slot < _entries.size() && _entries[slot] == &component) {
        _entries[slot] = nullptr;
        _hasHoles = true;
    }
    slot = NOT_LISTED;
}

void HookList::Compact() {
    if (!_hasHoles) {
        return;
    }
    size_t write = 0;
    for (Component* component : _entries) {
        if (component) {
            // The write position never passes the one being read, so closing up in place keeps the
            // order.
            component->_hookSlots[_hook] = write;
            _entries[write++] = component;
        }
    }
    _entries.resize(write);
    _hasHoles = false;
}

} // namespace Engine
