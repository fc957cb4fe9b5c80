// A named piece of motion with a length. Clips here are procedural: `sample` poses the body
// parts for a time in the clip (seconds, 0..length), writing into the pose it is given.
#pragma once

#include <functional>
#include <string>

#include "engine/animation/AnimationPose.h"

namespace Engine {

struct AnimationClip {
    using Sampler = std::function<void(float time, AnimationPose& pose)>;

    std::string name;   // default empty
    float length = 1.f; // seconds; default 1
    bool loop = true;   // starts over at the end, rather than holding the last pose; default true
    Sampler sample;     // poses the parts for a time in the clip; default none (poses nothing)
};

} // namespace Engine
