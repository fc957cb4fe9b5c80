// One state of an animator: a name, the clip it plays and how fast. `speedParameter` names a
// float parameter that multiplies the speed, so code can drive a run cycle's rate; like any
// parameter it reads 0 until set, which holds the state still.
#pragma once

#include <string>

#include "engine/animation/AnimationClip.h"

namespace Engine {

struct AnimatorState {
    std::string name;           // looked up by Play and CrossFadeInFixedTime; default empty
    AnimationClip clip;         // default an empty one-second loop
    float speed = 1.f;          // playback rate (negative plays backwards); default 1
    std::string speedParameter; // float parameter multiplying `speed`; default none
};

} // namespace Engine
