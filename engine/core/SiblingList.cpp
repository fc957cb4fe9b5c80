/*
 * Gives the list access to the slot stored on each object, writable through a const reference
 * because the field is mutable.
 */
#include "engine/core/SiblingList.h"

#include "engine/core/SceneObject.h"

namespace Engine {

size_t& SiblingList::SlotOf(const SceneObject& object) {
    return object._siblingSlot;
}

} // namespace Engine
