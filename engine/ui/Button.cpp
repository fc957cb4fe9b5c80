#include "engine/ui/Button.h"

namespace Engine {

void Button::Click() {
    if (_interactable && IsActiveAndEnabled()) {
        _onClick.Execute();
    }
}

} // namespace Engine
