// The states of the character's look: standing on show before the round, playing, and the
// endings (dead, disappointed, dancing after a win).
#pragma once

#include <cstdint>

namespace Quillmoor::Components {

enum class CharacterViewStates : int32_t {
    Showcase = 0,
    Gameplay = 1,
    Dead = 2,
    Disappointed = 3,
    Dance = 4,
};

} // namespace Quillmoor::Components
