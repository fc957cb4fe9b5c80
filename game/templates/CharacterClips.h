// The character's procedural animation: an animator state with a clip for every state name the
// view system plays (idles, run cycles, hit reactions, the fall, the disappointment and three
// dances), posing the joints of a CharacterRig. The run states' rate follows "speed".
#pragma once

#include <vector>

#include "engine/animation/AnimatorState.h"

#include "game/templates/CharacterRig.h"

namespace Quillmoor::Templates {

class CharacterClips {
public:
    /// One state per name of Components::CharacterAnimations::ALL, in that order.
    static std::vector<Engine::AnimatorState> States(const CharacterRig& rig);

    /// Seconds of one run cycle (two steps) at rate 1.
    static constexpr float RUN_CYCLE = 0.6f;
};

} // namespace Quillmoor::Templates
