// Turns mouse and touch events into the event system's pointer presses, moves and releases.
// The left mouse button is pointer EventSystem::MOUSE_POINTER_ID; each finger gets the lowest
// free id from 0 while it is down. Positions become screen pixels (the drawable's, origin at the
// bottom-left). The platform's synthetic copies are dropped, a finger moves only while down (the
// mouse also while up: hovering), and losing the window's focus releases whatever is held, so no
// pointer stays stuck down.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/EventSystem.h"
#include "engine/ui/InputEvent.h"

namespace Engine {

class PointerInput {
public:
    struct Action {
        enum class Kind { Down, Move, Up };
        bool operator==(const Action&) const = default;

        Kind kind;
        int pointerId;
        glm::vec2 position;
    };

    static constexpr int LEFT_BUTTON = 1;

    /// The window's size in points and its drawable's in pixels.
    void SetScreen(glm::ivec2 windowSize, glm::ivec2 drawableSize);
    void Handle(const InputEvent& event);
    /// Releases every held pointer where it last was.
    void ReleaseAll();

    const std::vector<Action>& Pending() const { return _pending; }
    /// Queues the pending actions on `events` and clears them.
    void Dispatch(EventSystem& events);

private:
    struct Finger {
        int64_t finger;
        int pointerId;
        glm::vec2 position;
    };

    glm::vec2 FromWindowPoints(glm::vec2 point) const;
    glm::vec2 FromTouch(glm::vec2 normalised) const;
    void HandleMouse(const InputEvent& event);
    void HandleTouch(const InputEvent& event);
    int FreeTouchId() const;
    Finger* FindFinger(int64_t finger);

    glm::vec2 _windowSize{1.f};
    glm::vec2 _drawableSize{1.f};
    bool _mouseHeld = false;
    glm::vec2 _mousePosition{0.f};
    std::vector<Finger> _fingers;
    std::vector<Action> _pending;
};

} // namespace Engine
