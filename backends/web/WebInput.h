// The page's mouse, touch and keyboard events, read with emscripten's html5 callbacks into the
// engine's pointer input and keyboard. Touch handlers cancel the browser's default, so a touch
// never also arrives as the mouse events browsers copy from it; losing the page's focus releases
// every pointer and key, whose releases would never arrive.
#pragma once

#include <emscripten/html5.h>

#include "engine/ui/PointerInput.h"

namespace Backends::Web {

class WebInput {
public:
    explicit WebInput(Engine::PointerInput& pointers);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

private:
    static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* self);
    static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* self);
    static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* event, void* self);
    static EM_BOOL OnBlur(int type, const EmscriptenFocusEvent* event, void* self);

    Engine::PointerInput& _pointers;
};

} // namespace Backends::Web
