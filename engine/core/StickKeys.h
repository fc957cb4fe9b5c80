// A game controller's analog sticks as the arrow keys. A stick pushed past PRESS_AT of its travel
// presses the arrow of its dominant axis (x to the right, y downwards, as SDL and browsers report
// both), never two arrows at once. The arrow repeats while the stick stays out (first after
// FIRST_REPEAT_SECONDS, then every REPEAT_SECONDS), pressed as a repeat so readers that want one
// action per push (rolling a cube) can skip it, and is let go once the stick's push that way
// falls below RELEASE_BELOW, so a stick resting near the press threshold does not chatter.
// Another direction takes over from the held one only when it leads it by TAKE_OVER_LEAD, so a
// stick held near a diagonal keeps its arrow. One pad's sticks share one held arrow: the stick
// pushed furthest leads. The backends feed it whenever they read the sticks and once a frame
// besides, which is when held arrows repeat.
#pragma once

#include <optional>
#include <span>

#include <glm/vec2.hpp>

#include "engine/core/Key.h"

namespace Engine {

class StickKeys {
public:
    /// Share of a stick's travel that presses an arrow.
    static constexpr float PRESS_AT = 0.5f;
    /// Share of the travel below which the held arrow is let go.
    static constexpr float RELEASE_BELOW = 0.3f;
    /// How much further another direction must be pushed than the held one to take over.
    static constexpr float TAKE_OVER_LEAD = PRESS_AT - RELEASE_BELOW;
    static constexpr double FIRST_REPEAT_SECONDS = 0.4;
    static constexpr double REPEAT_SECONDS = 0.12;

    /// Follows where `sticks` stand (each axis from -1 to 1) at `now` seconds: presses, repeats,
    /// changes or lets go of the arrow they stand for. No sticks at all lets go.
    void Follow(std::span<const glm::vec2> sticks, double now);
    /// Lets go of the held arrow (the pad is gone).
    void Release();
    /// The arrow the sticks hold down; nothing while they rest.
    std::optional<Key> Held() const { return _held; }

private:
    void Press(Key key, double now);
    void RepeatIfDue(double now);

    std::optional<Key> _held;
    double _nextRepeat = 0.0;
};

} // namespace Engine
