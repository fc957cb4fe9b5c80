// The running components one frame hook is called on, in the order they started running. A
// component leaves by leaving a hole, so a pass that walks the list by index is never disturbed;
// `Compact` closes the holes between frames. Each component remembers its slot in every list.
#pragma once

#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/ComponentHook.h"
#include "engine/core/SlotList.h"

namespace Engine {

class HookList final : public SlotList<Component*, HookList> {
public:
    explicit HookList(ComponentHook hook) : _hook(HookIndex(hook)) {}

private:
    friend class SlotList<Component*, HookList>;
    size_t& SlotOf(Component& component) { return component._hookSlots[_hook]; }

    size_t _hook;
};

} // namespace Engine
