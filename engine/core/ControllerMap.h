// What a game controller's buttons do: each mapped button stands for a key (with Shift held for
// one of them), so the screens and the rounds read a controller exactly as the keyboard. The
// d-pad is the arrow keys, A is Enter, B and Start are Esc (back, pause), the right shoulder is
// Tab and the left one Shift+Tab (the next and the previous cube or button), X takes the last roll
// back (Z) and Y asks for a hint (H). The backends report button changes here.
#pragma once

#include <optional>

#include "engine/core/ControllerButton.h"
#include "engine/core/Key.h"

namespace Engine {

class ControllerMap {
public:
    struct Action {
        Key key;
        bool withShift = false; // Shift is held with the key
    };

    /// The key `button` stands for; nothing for buttons the game leaves alone.
    static std::optional<Action> For(ControllerButton button);
    /// The button with index `index` of the standard gamepad layout; nothing outside it.
    static std::optional<ControllerButton> FromStandardIndex(int index);
    /// Presses (or releases) on the keyboard the key `button` stands for.
    static void Report(ControllerButton button, bool down);
};

} // namespace Engine
