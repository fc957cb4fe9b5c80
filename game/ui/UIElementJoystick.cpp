/*
 * Places and toggles the pieces of a joystick for a caller that tracks the touch itself. Each call
 * looks its pieces up again and skips a missing one, so a partly wired joystick still shows what
 * it has.
 */
#include "game/ui/UIElementJoystick.h"

#include "engine/core/RectTransform.h"

namespace Quillmoor::UI {

namespace {

// Null for a missing object, so callers need one check for object and rectangle alike.
Engine::RectTransform* RectOf(const Engine::Ref<Engine::SceneObject>& object) {
    Engine::SceneObject* live = object.Get();
    return live ? live->GetRectTransform() : nullptr;
}

} // namespace

void UIElementJoystick::ShowJoystick(glm::vec2 position) {
    if (Engine::SceneObject* joystick = _parts.joystickObject.Get()) {
        joystick->SetActive(true);
    }
    SetPosition(position);
}

void UIElementJoystick::HideJoystick() {
    if (Engine::SceneObject* joystick = _parts.joystickObject.Get()) {
        joystick->SetActive(false);
    }
}

void UIElementJoystick::SetPosition(glm::vec2 position) {
    if (Engine::RectTransform* base = RectOf(_parts.wholeJoystick)) {
        base->SetAnchoredPosition(position);
    }
}

// The offset is not clamped: a vector longer than 1 takes the handle past half the zone's height.
// With a zone 200 high, (0.5, 0) puts the handle 50 right of centre.
void UIElementJoystick::SetHandle(glm::vec2 normalizedOffset) {
    Engine::RectTransform* handle = RectOf(_parts.joystickHandle);
    const Engine::RectTransform* zone = RectOf(_parts.handleZone);
    if (handle && zone) {
        // The handle is anchored at the base's centre, so its anchored position is its offset there.
        handle->SetAnchoredPosition(normalizedOffset * (zone->GetSize().y * 0.5f));
    }
}

} // namespace Quillmoor::UI
