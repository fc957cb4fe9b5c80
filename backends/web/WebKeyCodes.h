// Which USB HID usage number (the scancode the engine's key map reads) a browser key code is:
// KeyboardEvent.code names the physical key ("KeyA", "Digit1", "ArrowLeft"), whatever the layout.
#pragma once

#include <optional>
#include <string_view>

#include <emscripten/html5.h>

namespace Backends::Web {

class WebKeyCodes {
public:
    /// The scancode of `code`; nothing for keys the engine does not name.
    static std::optional<int> Scancode(std::string_view code);
};

} // namespace Backends::Web
