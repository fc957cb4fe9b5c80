// Swaps the sprite of the UI image or sprite renderer on its object per colour scheme, so a
// picture follows the scheme the colour scheme manager applies.
#pragma once

#include <map>
#include <memory>

#include "engine/render/Sprite.h"

#include "game/components/ColorSchemePicture.h"
#include "game/components/ColorSchemes.h"

namespace Quillmoor::Components {

class CColorSchemePictureSprite final : public ColorSchemePicture<CColorSchemePictureSprite> {
public:
    /// The sprite under each scheme key. Default empty.
    std::map<ColorSchemes, std::shared_ptr<Engine::Sprite>> SchemesSprites;
};

} // namespace Quillmoor::Components
