/*
 * Looks up the picture's colour by the scheme's enum value and writes it to whichever of the image
 * and the sprite renderer is set.
 */
#include "game/systems/CSColorSchemePictureColor.h"

namespace Quillmoor::Systems {

bool CSColorSchemePictureColor::Show(Components::CColorSchemePictureColor& picture,
                                     const Configs::ColorScheme& scheme) {
    const auto found = picture.SchemesColors.find(scheme.AssociatedSchemeInEnum);
    if (found == picture.SchemesColors.end()) {
        // ColorSchemePictureSystem logs the missing entry on false; both targets keep their
        // colour.
        return false;
    }
    if (Engine::Image* image = picture.TargetImage.Get()) {
        image->SetColor(found->second);
    }
    if (Engine::SpriteRenderer* renderer = picture.TargetSpriteRenderer.Get()) {
        renderer->color = found->second;
    }
    return true;
}

} // namespace Quillmoor::Systems
