// The authored settings of the swipe hint, with their defaults.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

namespace Quillmoor::UI {

struct UIElementTutorSwipeToSettings {
    float fingerPushedScale = 0.7f;       // scale of the pressed finger
    float fingerFadeDuration = 0.5f;      // fade-in seconds
    float fingerScaleDownDuration = 0.2f; // press seconds
    float swipeDistance = 300.f;          // length of one swipe in UI pixels
    float swipeDuration = 0.5f;           // seconds of one swipe
    float disappearDelay = 0.3f;          // release and fade-out start, from the swipe's start
    float disappearDuration = 0.3f;
    std::vector<glm::vec2> swipeDirections; // used in turn, any length; at least one; default none
};

} // namespace Quillmoor::UI
