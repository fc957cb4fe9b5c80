// The ordered objects under one parent, or the roots of one scene: an object is one or the
// other, so one slot on the object serves both. Destroying or moving an object leaves a hole
// here, closed on the next look at the list, so a parent losing its children one by one (or a
// scene its roots) costs one pass in all rather than one per object.
#pragma once

#include <cstddef>

#include "engine/core/SlotList.h"

namespace Engine {

class SceneObject;

class SiblingList final : public SlotList<SceneObject*, SiblingList> {
private:
    friend class SlotList<SceneObject*, SiblingList>;
    static size_t& SlotOf(const SceneObject& object);
};

} // namespace Engine
