// Every scene object the runtime owns, in creation order. Each object records its slot, so
// freeing one at once costs the same however many there are: it leaves a hole, and the holes
// close when the frame frees its destroyed objects.
#pragma once

#include <cstddef>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/SlotList.h"

namespace Engine {

class ObjectList final : public SlotList<std::unique_ptr<SceneObject>, ObjectList> {
private:
    friend class SlotList<std::unique_ptr<SceneObject>, ObjectList>;
    static size_t& SlotOf(const SceneObject& object) { return object._objectSlot; }
};

} // namespace Engine
