// Gives every colour scheme picture its sprite for the current scheme.
#pragma once

#include "game/components/CColorSchemePictureSprite.h"
#include "game/systems/ColorSchemePictureSystem.h"

namespace Quillmoor::Systems {

class CSColorSchemePictureSprite final : public ColorSchemePictureSystem<Components::CColorSchemePictureSprite> {
protected:
    bool Show(Components::CColorSchemePictureSprite& picture, const Configs::ColorScheme& scheme) override;
    const char* MissingEntryFormat() const override { return " {0} doesn't have sprite entry for '{1}' color scheme."; }
};

} // namespace Quillmoor::Systems
