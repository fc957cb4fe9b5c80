// The look a button shows: at rest, under the hovering mouse, held down, last pressed (selected),
// or not interactable.
#pragma once

namespace Engine {

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

} // namespace Engine
