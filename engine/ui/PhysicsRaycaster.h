// The event system's raycaster over physics colliders: the ray of the main camera through the
// screen point, within its clip planes, against the colliders on layers in `eventMask`.
#pragma once

#include "engine/physics/LayerMask.h"
#include "engine/ui/IPointerRaycaster.h"

namespace Engine {

class PhysicsRaycaster final : public IPointerRaycaster {
public:
    static constexpr int PRIORITY = 0;

    int SortPriority() const override { return PRIORITY; }
    /// Appends the nearest collider hit, if any; nothing when there is no main camera.
    void Raycast(glm::vec2 screenPoint, std::vector<RaycastResult>& results) override;

    LayerMask eventMask = LayerMask::Everything(); // layers that take pointer events; default every layer
};

} // namespace Engine
