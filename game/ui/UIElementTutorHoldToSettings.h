// The authored settings of the press-and-hold hint, with their defaults (seconds are real time).
#pragma once

namespace Quillmoor::UI {

struct UIElementTutorHoldToSettings {
    float fingerPushedScale = 0.7f;       // scale of the pressed finger
    float fingerFadeDuration = 0.5f;      // fade in and fade out
    float fingerPushedTime = 1.f;         // how long the finger stays pressed
    float fingerScaleDownDuration = 0.2f; // press
    float fingerScaleUpDuration = 0.1f;   // release
};

} // namespace Quillmoor::UI
