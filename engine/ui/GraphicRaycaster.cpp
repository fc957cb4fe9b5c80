#include "engine/ui/GraphicRaycaster.h"

#include "engine/ui/EventSystem.h"

namespace Engine {

void GraphicRaycaster::OnEnable() {
    EventSystem::Current().AddRaycaster(*this);
}

void GraphicRaycaster::OnDisable() {
    EventSystem::Current().RemoveRaycaster(*this);
}

void GraphicRaycaster::Raycast(glm::vec2, std::vector<RaycastResult>&) {}

} // namespace Engine
