/*
 * Finds the object's component that holds its handles or adds one, so repeated calls share it.
 */
#include "engine/reactive/ObjectDisposables.h"

#include "engine/core/SceneObject.h"

namespace Engine {

ObjectDisposables& ObjectDisposables::Of(SceneObject& object) {
    if (auto* existing = object.GetComponent<ObjectDisposables>()) {
        return *existing;
    }
    return *object.AddComponent<ObjectDisposables>();
}

} // namespace Engine
