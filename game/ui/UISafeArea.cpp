/*
 * Turns the safe area's pixel corners into anchor fractions of the whole screen, once at creation.
 */
#include "game/ui/UISafeArea.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"

namespace Quillmoor::UI {

void UISafeArea::OnCreate() {
    _panel = GetSceneObject().GetRectTransform();
    if (!_panel) {
        LogError("Cannot apply safe area - " + GetSceneObject().GetName() + " has no rect transform.");
        Engine::Object::Destroy(&GetSceneObject());
        return;
    }
    _safeAreaRect = Engine::Screen::SafeArea();
    const glm::vec2 screen{float(Engine::Screen::Width()), float(Engine::Screen::Height())};
    // On a screen 2000 pixels wide with a safe area from 100 to 1900, the horizontal anchors
    // become 0.05 and 0.95.
    _panel->SetAnchorMin(_safeAreaRect.Min() / screen);
    _panel->SetAnchorMax(_safeAreaRect.Max() / screen);
}

} // namespace Quillmoor::UI
