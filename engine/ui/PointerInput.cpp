/*
 * Translates window events into a queue of pointer actions, which Dispatch later hands to the
 * event system. The held mouse state and the finger list decide which events count, so each queued
 * release belongs to a press queued earlier. Positions are converted on arrival, so SetScreen must
 * have run before the events it should apply to.
 */
#include "engine/ui/PointerInput.h"

#include <algorithm>

namespace Engine {

using Kind = InputEvent::Kind;

void PointerInput::SetScreen(glm::ivec2 windowSize, glm::ivec2 drawableSize) {
    // At least 1 on each axis, because FromWindowPoints divides by the window size and a size of
    // zero would break it.
    _windowSize = glm::max(glm::vec2(windowSize), glm::vec2(1.f));
    _drawableSize = glm::max(glm::vec2(drawableSize), glm::vec2(1.f));
}

glm::vec2 PointerInput::FromWindowPoints(glm::vec2 point) const {
    // With an 800x600 window and a 1600x1200 drawable, point (100, 50) becomes (200, 100), and
    // flipping y gives (200, 1100).
    const glm::vec2 pixels = point * _drawableSize / _windowSize;
    return {pixels.x, _drawableSize.y - pixels.y};
}

glm::vec2 PointerInput::FromTouch(glm::vec2 normalised) const {
    return {normalised.x * _drawableSize.x, (1.f - normalised.y) * _drawableSize.y};
}

void PointerInput::Handle(const InputEvent& event) {
    if (event.synthetic) {
        return;
    }
    if (event.kind == Kind::MouseDown || event.kind == Kind::MouseMove || event.kind == Kind::MouseUp) {
        HandleMouse(event);
    } else {
        HandleTouch(event);
    }
}

void PointerInput::HandleMouse(const InputEvent& event) {
    const int id = EventSystem::MOUSE_POINTER_ID;
    const glm::vec2 position = FromWindowPoints(event.position);
    const bool left = event.button == LEFT_BUTTON;
    if (event.kind == Kind::MouseDown && left && !_mouseHeld) {
        _mouseHeld = true;
        _pending.push_back({Action::Kind::Down, id, position});
    } else if (event.kind == Kind::MouseMove && position != _mousePosition) {
        // Held, a drag; up, a hover, which the event system turns into enter and exit.
        _pending.push_back({Action::Kind::Move, id, position});
    } else if (event.kind == Kind::MouseUp && left && _mouseHeld) {
        _mouseHeld = false;
        _pending.push_back({Action::Kind::Up, id, position});
    } else {
        // Other buttons, repeated presses and moves to the same place queue nothing and leave
        // _mousePosition at the last queued position.
        return;
    }
    _mousePosition = position;
}

void PointerInput::HandleTouch(const InputEvent& event) {
    const glm::vec2 position = FromTouch(event.position);
    Finger* finger = FindFinger(event.finger);
    if (event.kind == Kind::TouchDown) {
        if (finger) {
            return; // a second press of a finger already down
        }
        const int id = FreeTouchId();
        _fingers.push_back({event.finger, id, position});
        _pending.push_back({Action::Kind::Down, id, position});
        return;
    }
    // Moves and releases of an unknown finger are dropped, as happens when a finger is lifted
    // after ReleaseAll has already released it.
    if (!finger) {
        return;
    }
    if (event.kind == Kind::TouchMove) {
        if (position != finger->position) {
            finger->position = position;
            _pending.push_back({Action::Kind::Move, finger->pointerId, position});
        }
        return;
    }
    // Queued before the erase, since finger points into _fingers and is invalid afterwards.
    _pending.push_back({Action::Kind::Up, finger->pointerId, position});
    std::erase_if(_fingers, [&](const Finger& f) { return f.finger == event.finger; });
}

// Forgetting the held state along with queuing the releases keeps the platform's own late release
// from producing a second Up.
void PointerInput::ReleaseAll() {
    if (_mouseHeld) {
        _mouseHeld = false;
        _pending.push_back({Action::Kind::Up, EventSystem::MOUSE_POINTER_ID, _mousePosition});
    }
    for (const Finger& finger : _fingers) {
        _pending.push_back({Action::Kind::Up, finger.pointerId, finger.position});
    }
    _fingers.clear();
}

int PointerInput::FreeTouchId() const {
    int id = 0;
    // Tries ids upwards until no finger holds one: with 0 and 2 taken the result is 1, and with no
    // fingers down it is 0.
    while (std::any_of(_fingers.begin(), _fingers.end(), [id](const Finger& f) { return f.pointerId == id; })) {
        ++id;
    }
    return id;
}

// The returned pointer is good only until _fingers next changes.
PointerInput::Finger* PointerInput::FindFinger(int64_t finger) {
    auto found =
        std::find_if(_fingers.begin(), _fingers.end(), [finger](const Finger& f) { return f.finger == finger; });
    return found != _fingers.end() ? &*found : nullptr;
}

void PointerInput::Dispatch(EventSystem& events) {
    // Actions go out in order of arrival, so a press and release handled between two calls both
    // reach the event system, press first.
    for (const Action& action : _pending) {
        switch (action.kind) {
        case Action::Kind::Down:
            events.PointerDown(action.pointerId, action.position);
            break;
        case Action::Kind::Move:
            events.PointerMove(action.pointerId, action.position);
            break;
        case Action::Kind::Up:
            events.PointerUp(action.pointerId, action.position);
            break;
        }
    }
    _pending.clear();
}

} // namespace Engine
