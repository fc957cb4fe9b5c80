#include "game/systems/STempRoundEnd.h"

#include "engine/core/Keyboard.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"

#include "game/Events.h"

namespace Quillmoor::Systems {

void STempRoundEnd::OnSystemUpdate() {
    if (Engine::Keyboard::WasPressedThisFrame(Engine::Key::Space)) {
        Events::WinConditionReached.Execute();
    }
    if (Engine::Keyboard::WasPressedThisFrame(Engine::Key::Enter) && !ControlHasFocus()) {
        Events::LoseConditionReached.Execute();
    }
}

bool STempRoundEnd::ControlHasFocus() {
    const Engine::SceneObject* selected = Engine::EventSystem::Current().GetSelected();
    return selected != nullptr && selected->IsActiveInHierarchy();
}

} // namespace Quillmoor::Systems
