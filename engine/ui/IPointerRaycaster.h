// Finds what lies under a screen point for the event system. Raycasters with a higher
// SortPriority() are in front: UI graphics will sit above the physics raycaster's colliders.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/RaycastResult.h"

namespace Engine {

class IPointerRaycaster {
public:
    virtual ~IPointerRaycaster() = default;
    virtual int SortPriority() const = 0;
    /// Appends the hits under `screenPoint` (pixels, origin bottom-left) to `results`; results of
    /// equal distance that come first are taken as nearer.
    virtual void Raycast(glm::vec2 screenPoint, std::vector<RaycastResult>& results) = 0;
};

} // namespace Engine
