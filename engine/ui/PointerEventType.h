// The kinds of pointer event the event system sends, as event triggers name them. Each kind
// has a handler interface of its own in PointerHandlers.h.
#pragma once

namespace Engine {

enum class PointerEventType {
    PointerDown,
    PointerUp,
    PointerClick,
    BeginDrag,
    Drag,
    EndDrag,
};

} // namespace Engine
