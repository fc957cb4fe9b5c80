// Tints every colour scheme picture with its colour for the current scheme.
#pragma once

#include "game/components/CColorSchemePictureColor.h"
#include "game/systems/ColorSchemePictureSystem.h"

namespace Quillmoor::Systems {

class CSColorSchemePictureColor final : public ColorSchemePictureSystem<Components::CColorSchemePictureColor> {
protected:
    bool Show(Components::CColorSchemePictureColor& picture, const Configs::ColorScheme& scheme) override;
    const char* MissingEntryFormat() const override { return "{0} doesn't have color entry for '{1}' color scheme."; }
};

} // namespace Quillmoor::Systems
