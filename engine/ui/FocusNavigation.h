// Moving a keyboard (or controller) focus among buttons and pressing the focused one. A caller
// gathers the buttons of what is on screen; this orders them for Tab (rows from the top of the
// screen, each left to right), finds the nearest one in an arrow's direction, and presses a button
// through the same click handlers a pointer's click reaches.
#pragma once

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace Engine {

class FocusNavigation {
public:
    enum class Direction { Left, Right, Up, Down };

    /// The buttons under `roots` a player could press now (active, enabled, interactable), in
    /// reading order.
    static std::vector<Button*> Focusable(const std::vector<const SceneObject*>& roots);
    /// The button `step` places after `current` in `order` (negative: before), wrapping around;
    /// the first (or last) one when `current` is not in it; null for an empty list.
    static Button* Next(const std::vector<Button*>& order, const Button* current, int step);
    /// The button of `buttons` nearest to `current` in `direction`, favouring those in line with
    /// it; null when none lies that way.
    static Button* Toward(const std::vector<Button*>& buttons, const Button& current, Direction direction);
    /// Clicks `button` as a pointer released over it does, with the event at its centre.
    static void Submit(Button& button);
};

} // namespace Engine
