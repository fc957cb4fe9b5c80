#include "game/systems/STempRoundEnd.h"

#include "engine/core/Keyboard.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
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
    if (selected == nullptr || !selected->IsActiveInHierarchy()) {
        return false;
    }
    // A button stays selected after its screen has gone (its canvas off) or stopped taking
    // input; it holds the focus only while it could be pressed.
    const Engine::Canvas* canvas = selected->GetComponentInParent<Engine::Canvas>();
    const Engine::Button* button = selected->GetComponent<Engine::Button>();
    return (canvas == nullptr || canvas->IsEnabled()) && (button == nullptr || button->IsEffectivelyInteractable());
}

} // namespace Quillmoor::Systems
