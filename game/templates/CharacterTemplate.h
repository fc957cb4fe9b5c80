// The character the world manager spawns into each level: an entity with the character and view
// components, a low-poly body of two halves (legs, and torso with head and arms) animated by
// procedural clips, and a kinematic sphere body that enters the stars' triggers.
#pragma once

#include "engine/core/Template.h"

namespace Quillmoor::Templates {

class CharacterTemplate {
public:
    static constexpr const char* NAME = "Character";
    static constexpr const char* BOTTOM_BODY = "BottomBody";
    static constexpr const char* UPPER_BODY = "UpperBody";
    static constexpr const char* RIFLE = "Rifle";

    /// Height of the body's collider centre above the feet, and its radius.
    static constexpr float BODY_CENTER_HEIGHT = 0.45f;
    static constexpr float BODY_RADIUS = 0.3f;

    /// The character template; `withGun` makes the armed variant, with a rifle and aiming.
    /// Instances of one template share their materials.
    static Engine::Template Make(bool withGun = false);
};

} // namespace Quillmoor::Templates
