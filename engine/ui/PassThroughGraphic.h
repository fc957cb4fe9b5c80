// A graphic that watches the pointer without ever taking it: every press that lands on its
// rectangle (on an enabled canvas) and that pointer's later events reach the pointer handlers on
// its object, while the event system still sends them to whatever lies below. It is never a
// raycast hit. The framework's input manager watches its full-screen input image this way.
#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/Graphic.h"

namespace Engine {

class PassThroughGraphic final : public Graphic {
public:
    /// Whether a press at `screenPoint` is seen: enabled, on enabled canvases, inside the rect.
    bool Sees(glm::vec2 screenPoint) const;
    bool TakesHits() const override { return false; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
