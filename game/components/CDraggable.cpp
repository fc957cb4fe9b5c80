/*
 * Routes the begin, drag and end events of one pointer target into three signals and keeps
 * IsDragging in step with them.
 */
#include "game/components/CDraggable.h"

namespace Quillmoor::Components {

void CDraggable::OnComponentCreation() {
    if (!_triggerable) {
        return;
    }
    // Captured by all three handlers and tested on each event, because they are stored outside
    // this component.
    Engine::Ref<CDraggable> self(this);
    _triggerable->SetTrigger(Engine::PointerEventType::BeginDrag, [self](Engine::PointerEventData& data) {
        if (self) {
            // Set before the signal fires, so observers of OnDragStarted already read true.
            self->IsDragging = true;
            self->OnDragStarted.Execute(data);
        }
    });
    _triggerable->SetTrigger(Engine::PointerEventType::Drag, [self](Engine::PointerEventData& data) {
        if (self) {
            self->OnDragged.Execute(data);
        }
    });
    _triggerable->SetTrigger(Engine::PointerEventType::EndDrag, [self](Engine::PointerEventData& data) {
        if (self) {
            // Cleared first, so observers of OnDragEnded already read false.
            self->IsDragging = false;
            self->OnDragEnded.Execute(data);
        }
    });
}

} // namespace Quillmoor::Components
