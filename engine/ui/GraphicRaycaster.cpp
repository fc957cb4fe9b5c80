/*
 * Registers with the event system while enabled and, when asked, reports the topmost graphic of
 * its own canvas under the point. It reads the shared list of UI elements in draw order, so the
 * list is rebuilt before the search.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiFrame.h"

namespace Engine {

void GraphicRaycaster::OnEnable() {
    EventSystem::Current().AddRaycaster(*this);
}

void GraphicRaycaster::OnDisable() {
    EventSystem::Current().RemoveRaycaster(*this);
}

void GraphicRaycaster::Raycast(glm::vec2 screenPoint, std::vector<RaycastResult>& results) {
    const Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled()) {
        return;
    }
    UiFrame& frame = UiFrame::Current();
    frame.RebuildFor(Runtime::Current(), EventSystem::Current().RaycastSerial());
    const std::vector<UiElement>& elements = frame.Elements();
    // From the top down: the first hit is the one drawn last, and it hides the rest.
    for (size_t i = elements.size(); i-- > 0;) {
        // The index is tested before it is lowered: three elements are visited as 2, 1, 0, and an
        // empty list skips the body.
        const UiElement& element = elements[i];
        if (element.canvas != canvas || !element.blocksRaycasts || !element.graphic->TakesHits() ||
            !element.graphic->ContainsScreenPoint(screenPoint)) {
            continue;
        }
        RaycastResult hit;
        hit.object = Ref<SceneObject>(&element.graphic->GetSceneObject());
        hit.screenPosition = screenPoint;
        // The place in the draw order, counted from 1, so a graphic drawn later gets the greater
        // depth.
        hit.depth = int(i) + 1;
        results.push_back(hit);
        return;
    }
}

} // namespace Engine
