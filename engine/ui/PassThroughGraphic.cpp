/*
 * Registers as a pointer watcher with the event system while enabled, and tells whether a press at
 * a point concerns it.
 */
#include "engine/ui/PassThroughGraphic.h"

#include "engine/ui/EventSystem.h"

namespace Engine {

bool PassThroughGraphic::Sees(glm::vec2 screenPoint) const {
    return IsActiveAndEnabled() && IsOnEnabledCanvas() && ContainsScreenPoint(screenPoint);
}

void PassThroughGraphic::OnEnable() {
    EventSystem::Current().AddPassThrough(*this);
}

void PassThroughGraphic::OnDisable() {
    EventSystem::Current().RemovePassThrough(*this);
}

} // namespace Engine
