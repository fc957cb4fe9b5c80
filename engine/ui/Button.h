// A clickable UI control on the pointer events. Its selection state follows the pointer: the
// hovering mouse highlights it, a press (mouse or touch) on it shows pressed while the pointer
// stays over it, and after the press it stays selected until another press lands elsewhere.
// It is disabled while its own interactable flag is off or a canvas group above it turns
// interaction off. Each change of state goes to DoStateTransition, which derived buttons
// override to show it. A click fires OnClick once, only while the button is interactable.
#pragma once

#include "engine/core/Component.h"
#include "engine/reactive/Signal.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/SelectionState.h"

namespace Engine {

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler,
               public ISelectHandler,
               public IDeselectHandler {
public:
    /// Fired on every click the button accepts.
    const Signal<>& OnClick() const { return _onClick; }

    /// The button's own switch; default true.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// The own switch, and no canvas group above the button turning interaction off.
    bool IsEffectivelyInteractable() const;

    /// The state last handed to DoStateTransition.
    SelectionState GetSelectionState() const { return _state; }

    /// A click: fires OnClick when the button is effectively interactable, enabled and in the
    /// active hierarchy.
    void Click();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    /// Shows `state`; `instant` asks for no animation. The base button draws nothing itself.
    virtual void DoStateTransition(SelectionState state, bool instant);

    void OnEnable() override;
    void OnDisable() override;
    /// Follows canvas groups whose interactable switch changed since the last frame.
    void OnLateUpdate() override { Refresh(false); }

private:
    SelectionState Evaluate() const;
    /// Hands the current state to DoStateTransition when it differs from the last one.
    void Refresh(bool instant);

    Signal<> _onClick;
    bool _interactable = true;
    bool _pointerDown = false;
    bool _pointerInside = false;
    bool _selected = false;
    SelectionState _state = SelectionState::Normal;
};

} // namespace Engine
