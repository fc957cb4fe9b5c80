// The scene-object layers the game gives meaning to. Pointer events reach colliders on every
// layer but IGNORE_POINTER, so the character's body never hides the cube it stands on.
#pragma once

namespace Quillmoor::Configs {

class GameLayers {
public:
    static constexpr int DEFAULT = 0;
    /// Colliders that take no pointer events (the character's trigger body).
    static constexpr int IGNORE_POINTER = 2;
    /// The camera's flick catcher, behind the level.
    static constexpr int FLICK_CATCHER = 8;
};

} // namespace Quillmoor::Configs
