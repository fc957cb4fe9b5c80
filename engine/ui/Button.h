// A clickable UI control, reduced to what the framework needs today: a click signal, the
// interactable switch, and `Click()`, which the pointer event system calls on a click.
#pragma once

#include "engine/core/Component.h"
#include "engine/reactive/Signal.h"

namespace Engine {

class Button : public Component {
public:
    /// Fired on every click the button accepts.
    const Signal<>& OnClick() const { return _onClick; }

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    /// A click: fires OnClick when the button is interactable, enabled and in the active hierarchy.
    void Click();

private:
    Signal<> _onClick;
    bool _interactable = true;
};

} // namespace Engine
