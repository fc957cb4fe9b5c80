#include "engine/core/StickKeys.h"

#include <algorithm>
#include <array>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/core/Keyboard.h"

namespace Engine {

namespace {

// Each arrow and the way a stick leans to press it (y grows downwards).
constexpr std::array<std::pair<Key, glm::vec2>, 4> ARROWS = {{
    {Key::Right, {1.f, 0.f}},
    {Key::Left, {-1.f, 0.f}},
    {Key::Down, {0.f, 1.f}},
    {Key::Up, {0.f, -1.f}},
}};

struct Push {
    Key key = Key::Right;
    float amount = 0.f;
};

glm::vec2 Way(Key arrow) {
    const auto found = std::find_if(ARROWS.begin(), ARROWS.end(), [arrow](const auto& a) { return a.first == arrow; });
    return found->second;
}

/// How far the sticks lean towards `arrow`: the furthest any of them does.
float Toward(std::span<const glm::vec2> sticks, Key arrow) {
    float furthest = 0.f;
    for (const glm::vec2& stick : sticks) {
        furthest = std::max(furthest, glm::dot(stick, Way(arrow)));
    }
    return furthest;
}

/// The arrow the sticks lean towards furthest (the dominant axis of the stick pushed furthest).
Push Strongest(std::span<const glm::vec2> sticks) {
    Push strongest;
    for (const auto& arrow : ARROWS) {
        if (const float amount = Toward(sticks, arrow.first); amount > strongest.amount) {
            strongest = {arrow.first, amount};
        }
    }
    return strongest;
}

} // namespace

void StickKeys::Follow(std::span<const glm::vec2> sticks, double now) {
    const Push strongest = Strongest(sticks);
    if (!_held) {
        if (strongest.amount >= PRESS_AT) {
            Press(strongest.key, now);
        }
        return;
    }
    const float held = Toward(sticks, *_held);
    if (strongest.key != *_held && strongest.amount >= PRESS_AT && strongest.amount - held >= TAKE_OVER_LEAD) {
        Release();
        Press(strongest.key, now);
    } else if (held < RELEASE_BELOW) {
        Release();
    } else {
        RepeatIfDue(now);
    }
}

void StickKeys::Release() {
    if (_held) {
        Keyboard::Release(*_held);
        _held.reset();
    }
}

void StickKeys::Press(Key key, double now) {
    Keyboard::Press(key);
    _held = key;
    _nextRepeat = now + FIRST_REPEAT_SECONDS;
}

void StickKeys::RepeatIfDue(double now) {
    if (now < _nextRepeat) {
        return;
    }
    // Marked as a repeat: readers that follow repeats see the key go down again, readers of fresh
    // pushes only do not.
    Keyboard::Repeat(*_held);
    _nextRepeat += REPEAT_SECONDS;
    // After a stall (a long frame) the rhythm starts over instead of catching up in a burst.
    if (_nextRepeat <= now) {
        _nextRepeat = now + REPEAT_SECONDS;
    }
}

} // namespace Engine
