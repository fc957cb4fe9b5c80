/*
 * Answers where a graphic stands among its canvases and whether a screen point falls on its
 * rectangle.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace Engine {

Canvas* Graphic::GetCanvas() const {
    return GetSceneObject().GetComponentInParent<Canvas>();
}

bool Graphic::IsOnEnabledCanvas() const {
    bool found = false;
    // Climbs to the root instead of stopping at the nearest canvas, because an enabled canvas may
    // sit inside a disabled one.
    for (const SceneObject* node = &GetSceneObject(); node; node = node->GetParent()) {
        if (const Canvas* canvas = node->GetComponent<Canvas>()) {
            if (!canvas->IsActiveAndEnabled()) {
                return false;
            }
            found = true;
        }
    }
    return found;
}

bool Graphic::ContainsScreenPoint(glm::vec2 screenPoint) const {
    const RectTransform* rect = GetSceneObject().GetRectTransform();
    return rect && rect->GetWorldRect().Contains(screenPoint);
}

} // namespace Engine
