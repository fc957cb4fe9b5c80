// The main scene's own look before any colour scheme: the level's shared materials made findable
// by name, a sky gradient material and a light distance fog, so that colour schemes have a sky
// and a fog to restyle and something to put back.
#pragma once

#include "game/components/LevelMaterials.h"

namespace Quillmoor::AppCore {

class SceneLook {
public:
    static constexpr const char* SKY_MATERIAL = "Sky";

    static void Apply(const Components::LevelMaterials& materials);
};

} // namespace Quillmoor::AppCore
