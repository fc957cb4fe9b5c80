/*
 * Forwards pointer clicks to OnClicked. The handler captures a Ref and tests it at each click, so
 * it does nothing once the component is gone.
 */
#include "game/components/CClickable.h"

namespace Quillmoor::Components {

void CClickable::OnComponentCreation() {
    if (!_triggerable) {
        return;
    }
    Engine::Ref<CClickable> self(this);
    _triggerable->SetTrigger(Engine::PointerEventType::PointerClick, [self](Engine::PointerEventData& data) {
        if (self) {
            self->OnClicked.Execute(data);
        }
    });
}

} // namespace Quillmoor::Components
