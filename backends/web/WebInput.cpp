/*
 * Routes page events to two places: mouse and touch go to the PointerInput given to the
 * constructor, keys go straight to the static Engine::Keyboard. The constructor registers the
 * static callbacks with `this` as their user data, so the object must stay alive until its
 * destructor removes them. Each callback's return value tells the browser whether to cancel its
 * default action.
 */
#include "backends/web/WebInput.h"

#include "engine/core/KeyMap.h"
#include "engine/core/Keyboard.h"

#include "backends/web/WebCanvas.h"
#include "backends/web/WebKeyCodes.h"

namespace Backends::Web {

namespace {

using Kind = Engine::InputEvent::Kind;

const char* const WINDOW = EMSCRIPTEN_EVENT_TARGET_WINDOW;

// Goes through the whole Key enum, so Release is also called for keys that are already up.
void ReleaseAllKeys() {
    for (int k = 0; k < static_cast<int>(Engine::Key::Count); ++k) {
        Engine::Keyboard::Release(static_cast<Engine::Key>(k));
    }
}

Kind MouseKind(int type) {
    switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
        return Kind::MouseDown;
    case EMSCRIPTEN_EVENT_MOUSEUP:
        return Kind::MouseUp;
    default:
        return Kind::MouseMove;
    }
}

Kind TouchKind(int type) {
    switch (type) {
    case EMSCRIPTEN_EVENT_TOUCHSTART:
        return Kind::TouchDown;
    case EMSCRIPTEN_EVENT_TOUCHMOVE:
        return Kind::TouchMove;
    default: // touchend and touchcancel
        return Kind::TouchUp;
    }
}

} // namespace

WebInput::WebInput(Engine::PointerInput& pointers) : _pointers(pointers) {
    const char* canvas = WebCanvas::SELECTOR;
    emscripten_set_mousedown_callback(canvas, this, true, OnMouse);
    // Moves and releases are read on the window, so a drag that leaves the canvas still ends.
    emscripten_set_mousemove_callback(WINDOW, this, true, OnMouse);
    emscripten_set_mouseup_callback(WINDOW, this, true, OnMouse);
    emscripten_set_touchstart_callback(canvas, this, true, OnTouch);
    emscripten_set_touchmove_callback(canvas, this, true, OnTouch);
    emscripten_set_touchend_callback(canvas, this, true, OnTouch);
    emscripten_set_touchcancel_callback(canvas, this, true, OnTouch);
    emscripten_set_keydown_callback(WINDOW, this, true, OnKey);
    emscripten_set_keyup_callback(WINDOW, this, true, OnKey);
    emscripten_set_blur_callback(WINDOW, this, true, OnBlur);
}

WebInput::~WebInput() {
    // Removes every listener registered through emscripten's html5 API, including ones that other
    // code set, not just this object's.
    emscripten_html5_remove_all_event_listeners();
}

EM_BOOL WebInput::OnMouse(int type, const EmscriptenMouseEvent* event, void* self) {
    Engine::InputEvent input;
    input.kind = MouseKind(type);
    // Browsers number buttons from 0 (left, middle, right); the engine from 1.
    input.button = event->button + 1;
    input.position = {float(event->targetX), float(event->targetY)};
    static_cast<WebInput*>(self)->_pointers.Handle(input);
    // Only the press on the canvas cancels the default; moves and releases come from the whole
    // window and keep theirs.
    return type == EMSCRIPTEN_EVENT_MOUSEDOWN;
}

EM_BOOL WebInput::OnTouch(int type, const EmscriptenTouchEvent* event, void* self) {
    auto& input = *static_cast<WebInput*>(self);
    double width = 0.0;
    double height = 0.0;
    emscripten_get_element_css_size(WebCanvas::SELECTOR, &width, &height);
    // A canvas with no size would make the divisions below divide by zero; the touch is dropped
    // but its default is still cancelled.
    if (width <= 0.0 || height <= 0.0) {
        return true;
    }
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        // The event also lists fingers that did nothing new, and those must not be reported again.
        if (!touch.isChanged) {
            continue;
        }
        Engine::InputEvent finger;
        finger.kind = TouchKind(type);
        finger.finger = touch.identifier;
        // Touches are passed as fractions of the canvas, unlike the mouse's pixels: x 100 on a
        // canvas 400 wide is 0.25.
        finger.position = {float(double(touch.targetX) / width), float(double(touch.targetY) / height)};
        input._pointers.Handle(finger);
    }
    // Cancelling the default is what keeps the browser from sending its mouse copies.
    return true;
}

// The final comparison depends on the order of Engine::Key: keys placed before F1 are kept from
// the browser, while F1 and those after it are not. Keys without a mapping are left to the
// browser.
EM_BOOL WebInput::OnKey(int type, const EmscriptenKeyboardEvent* event, void*) {
    const auto scancode = WebKeyCodes::Scancode(event->code);
    const auto key = scancode ? Engine::KeyMap::FromScancode(*scancode) : std::nullopt;
    if (!key) {
        return false;
    }
    // A held key repeats its keydown. Repeats are not pressed again but reach the same return, so
    // their default is treated like the first one's.
    if (type == EMSCRIPTEN_EVENT_KEYUP) {
        Engine::Keyboard::Release(*key);
    } else if (!event->repeat) {
        Engine::Keyboard::Press(*key);
    }
    // The function keys keep their browser meaning (reload, full screen, developer tools), and
    // so do shortcuts with Control (copy, new tab).
    return *key < Engine::Key::F1 && !event->ctrlKey;
}

EM_BOOL WebInput::OnBlur(int, const EmscriptenFocusEvent*, void* self) {
    static_cast<WebInput*>(self)->_pointers.ReleaseAll();
    ReleaseAllKeys();
    return false;
}

} // namespace Backends::Web
