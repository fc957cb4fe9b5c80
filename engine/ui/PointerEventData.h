// Everything a pointer event handler learns about the pointer: where it is, how far it moved
// since its previous event, where it was pressed, which objects took the press and the drag,
// and the object it is over. Positions are screen pixels with the origin at the bottom-left. Handlers may copy it.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RaycastResult.h"

namespace Engine {

struct PointerEventData {
    int pointerId = 0;                   // the mouse or touch that made the event; default 0
    glm::vec2 position{0.f};             // now; default origin
    glm::vec2 delta{0.f};                // movement since this pointer's previous event; default none
    glm::vec2 pressPosition{0.f};        // where the pointer went down; default origin
    bool dragging = false;               // moved past the drag threshold since the press; default false
    Ref<SceneObject> pointerPress;       // the object that took the press (and may take the click); default none
    Ref<SceneObject> pointerDrag;        // the object that takes the drag events; default none
    Ref<SceneObject> pointerEnter;       // the object the pointer is over (enter and exit); default none
    RaycastResult pointerPressRaycast;   // the hit at the press; default none
    RaycastResult pointerCurrentRaycast; // the hit at the latest press or release; default none
};

} // namespace Engine
