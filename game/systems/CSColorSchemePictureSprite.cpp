/*
 * Finds the picture's sprite under the scheme's enum value and hands it to the image, the sprite
 * renderer or both, whichever are set.
 */
#include "game/systems/CSColorSchemePictureSprite.h"

namespace Quillmoor::Systems {

bool CSColorSchemePictureSprite::Show(Components::CColorSchemePictureSprite& picture,
                                      const Configs::ColorScheme& scheme) {
    const auto found = picture.SchemesSprites.find(scheme.AssociatedSchemeInEnum);
    if (found == picture.SchemesSprites.end()) {
        return false;
    }
    if (Engine::Image* image = picture.TargetImage.Get()) {
        image->SetSprite(found->second);
    }
    if (Engine::SpriteRenderer* renderer = picture.TargetSpriteRenderer.Get()) {
        renderer->sprite = found->second;
    }
    // Having an entry is enough for true, even when neither target is set.
    return true;
}

} // namespace Quillmoor::Systems
