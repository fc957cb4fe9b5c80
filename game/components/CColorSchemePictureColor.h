// Tints the UI image or sprite renderer on its object with a colour per colour scheme, so a
// picture follows the scheme the colour scheme manager applies.
#pragma once

#include <map>

#include "engine/render/Color.h"

#include "game/components/ColorSchemePicture.h"
#include "game/components/ColorSchemes.h"

namespace Quillmoor::Components {

class CColorSchemePictureColor final : public ColorSchemePicture<CColorSchemePictureColor> {
public:
    /// The colour under each scheme key. Default empty.
    std::map<ColorSchemes, Engine::Color> SchemesColors;
};

} // namespace Quillmoor::Components
