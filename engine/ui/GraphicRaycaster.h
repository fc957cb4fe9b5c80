// Hit-tests one canvas's graphics for the event system. While enabled (and its canvas enabled)
// it reports the raycast-target graphics under the pointer whose nearest canvas is its own,
// skipping subtrees under a canvas group that does not block raycasts. Hits are ordered by the
// UI draw order (the graphic drawn last is nearest), and every UI raycaster sits above the
// physics raycaster, so a hit on the UI hides the 3D world behind it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/IPointerRaycaster.h"

namespace Engine {

class Canvas;

class GraphicRaycaster final : public Component, public IPointerRaycaster {
public:
    static constexpr int PRIORITY = 100;

    int SortPriority() const override { return PRIORITY; }
    void Raycast(glm::vec2 screenPoint, std::vector<RaycastResult>& results) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
