// The base of everything a canvas draws and hit-tests: a colour, a raycast-target switch (a
// target takes the pointer and hides whatever lies below it) and an optional material whose
// named properties select effects the backend draws (a blur of the world behind, a transition).
#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"

namespace Engine {

class Canvas;

class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    /// Whether the graphic takes pointer hits; default true.
    bool GetRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    /// Whether a raycaster may report the graphic: its raycast target switch, unless the kind of
    /// graphic never takes the pointer.
    virtual bool TakesHits() const { return _raycastTarget; }

    /// The material the backend draws with; none (plain colour) by default.
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    /// The nearest canvas on this object or above; null outside any canvas.
    Canvas* GetCanvas() const;

    /// Under at least one canvas, and every canvas on this object or above enabled.
    bool IsOnEnabledCanvas() const;

    /// Whether `screenPoint` (pixels, origin bottom-left) lies on the graphic's rectangle.
    virtual bool ContainsScreenPoint(glm::vec2 screenPoint) const;

private:
    Color _color = Color::White();
    std::shared_ptr<Material> _material;
    bool _raycastTarget = true;
};

} // namespace Engine
