// One hit of a pointer raycaster: the object under the pointer and where it was hit. The event
// system picks the top-most result: highest raycaster priority first, then the highest draw
// depth (UI graphics drawn later are on top), then the nearest.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Engine {

struct RaycastResult {
    bool IsValid() const { return bool(object); }

    Ref<SceneObject> object;       // the object hit; default none
    float distance = 0.f;          // from the camera (0 for screen-space hits); default 0
    glm::vec3 worldPosition{0.f};  // default origin
    glm::vec3 worldNormal{0.f};    // default zero
    glm::vec2 screenPosition{0.f}; // pixels, origin bottom-left; default origin
    int sortPriority = 0;          // the priority of the raycaster that found it; default 0
    int depth = 0;                 // the UI draw order of a graphic hit (higher on top); default 0
};

} // namespace Engine
