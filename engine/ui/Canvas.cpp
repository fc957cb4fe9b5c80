/*
 * Walks up the scene tree to find the outermost canvas, then takes the scale factor from the
 * scaler on it.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"

namespace Engine {

Canvas* Canvas::GetRootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    // The walk goes on past the first canvas it meets, so the match nearest the top wins.
    for (SceneObject* node = GetSceneObject().GetParent(); node; node = node->GetParent()) {
        if (Canvas* canvas = node->GetComponent<Canvas>()) {
            root = canvas;
        }
    }
    return root;
}

float Canvas::GetScaleFactor() const {
    const CanvasScaler* scaler = GetRootCanvas()->GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFactorFor(glm::vec2(float(Screen::Width()), float(Screen::Height()))) : 1.f;
}

} // namespace Engine
