// What an animator reports about the state it plays (or fades to): which state, and how far in.
// A plain copy: it does not change as the animator plays on.
#pragma once

#include <string>
#include <string_view>

namespace Engine {

struct AnimatorStateInfo {
    bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }

    std::string name;           // empty when there is no such state (e.g. no transition); default empty
    int nameHash = 0;           // Animator::StringToHash(name); default 0
    float normalizedTime = 0.f; // time over clip length; counts on past 1 (a looping clip's whole part is its
                                // loop count); default 0
    float length = 0.f;         // the clip's length in seconds; default 0
    bool loop = false;          // default false
    float speed = 0.f;          // current rate, parameter included; default 0
};

} // namespace Engine
