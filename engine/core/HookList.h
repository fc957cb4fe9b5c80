// The running components one frame hook is called on, in the order they started running. A
// component leaves by leaving a hole, so a pass that walks the list by index is never disturbed;
// `Compact` closes the holes between frames. Each component remembers its slot in every list.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/ComponentHook.h"

namespace Engine {

class Component;

class HookList {
public:
    /// The slot a component has in a list it is not in.
    static constexpr size_t NOT_LISTED = static_cast<size_t>(-1);

    explicit HookList(ComponentHook hook) : _hook(HookIndex(hook)) {}

    void Add(Component& component);
    /// Leaves a hole where the component was; does nothing when it is not listed.
    void Remove(Component& component);
    void Compact();

    size_t Size() const { return _entries.size(); }
    /// The component in slot `index`, or null for a hole.
    Component* At(size_t index) const { return _entries[index]; }

private:
    size_t _hook;
    std::vector<Component*> _entries;
    bool _hasHoles = false;
};

} // namespace Engine
