// Which engine key a physical key is. Keys are read by scancode, the USB HID usage number SDL
// reports (4 is the key labelled A on a US layout), so game shortcuts stay where they are on
// any keyboard layout.
#pragma once

#include <optional>

#include "engine/core/Key.h"

namespace Engine {

class KeyMap {
public:
    /// The engine key of `scancode`; nothing for keys the engine does not name.
    static std::optional<Key> FromScancode(int scancode);
};

} // namespace Engine
