// A clip an animator state plays, with its weight in the current blend. The character view
// reads the clip of the state being faded to, to time what follows the fade.
#pragma once

#include <string>

namespace Engine {

struct AnimatorClipInfo {
    std::string clipName; // default empty
    float length = 0.f;   // seconds; default 0
    float weight = 0.f;   // share in the blend, 0..1; default 0
};

} // namespace Engine
