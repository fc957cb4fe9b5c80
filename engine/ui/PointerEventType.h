// The kinds of pointer event the event system sends, as event triggers name them.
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
