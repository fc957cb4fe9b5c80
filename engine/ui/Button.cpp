/*
 * Turns pointer and selection events into a selection state and a click signal. The handlers set
 * flags and call Refresh, which asks Evaluate for the state and calls DoStateTransition only on a
 * change. OnLateUpdate runs the same check to catch changes in the canvas groups above.
 */
#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace Engine {

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    Refresh(false);
}

bool Button::IsEffectivelyInteractable() const {
    if (!_interactable) {
        return false;
    }
    // Starts at the button's own object, so a canvas group there counts too; groups that are
    // disabled or no longer alive block nothing.
    for (const SceneObject* node = &GetSceneObject(); node; node = node->GetParent()) {
        for (const auto& component : node->GetAllComponents()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (group && group->IsAlive() && group->IsActiveAndEnabled() && !group->GetInteractable()) {
                return false;
            }
        }
    }
    return true;
}

void Button::Click() {
    if (IsEffectivelyInteractable() && IsActiveAndEnabled()) {
        _onClick.Execute();
    }
}

void Button::OnPointerDown(PointerEventData&) {
    if (!IsEffectivelyInteractable()) {
        return;
    }
    _pointerDown = true;
    _pointerInside = true; // the press is on the button, whether or not an enter came first
    EventSystem::Current().SetSelected(&GetSceneObject());
    Refresh(false);
}

void Button::OnPointerUp(PointerEventData&) {
    _pointerDown = false;
    Refresh(false);
}

void Button::OnPointerClick(PointerEventData&) {
    Click();
}

void Button::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    Refresh(false);
}

void Button::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
    Refresh(false);
}

void Button::OnSelect() {
    _selected = true;
    Refresh(false);
}

void Button::OnDeselect() {
    _selected = false;
    Refresh(false);
}

void Button::DoStateTransition(SelectionState, bool) {}

void Button::OnEnable() {
    // Reports the state even when it is unchanged, which Refresh would not do, so the look is
    // right at once on enabling.
    _state = Evaluate();
    DoStateTransition(_state, true);
}

void Button::OnDisable() {
    _pointerDown = false;
    _pointerInside = false;
    _state = SelectionState::Normal;
    DoStateTransition(_state, true);
}

// The order of the tests decides: a press dragged off the button fails the Pressed test and gives
// Selected if the button is selected, otherwise Normal.
SelectionState Button::Evaluate() const {
    if (!IsEffectivelyInteractable()) {
        return SelectionState::Disabled;
    }
    if (_pointerDown && _pointerInside) {
        return SelectionState::Pressed;
    }
    if (_selected) {
        return SelectionState::Selected;
    }
    return _pointerInside ? SelectionState::Highlighted : SelectionState::Normal;
}

void Button::Refresh(bool instant) {
    // No transition is shown while the button is inactive; OnEnable evaluates the state afresh
    // later.
    if (!IsActiveAndEnabled()) {
        return;
    }
    const SelectionState state = Evaluate();
    if (state != _state) {
        _state = state;
        DoStateTransition(state, instant);
    }
}

} // namespace Engine
