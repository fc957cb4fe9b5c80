/*
 * Translates the elements of a UiFrame into a flat command list, keeping their order. Build drops
 * elements whose group alpha is zero, and AddGraphic picks the commands by the graphic's concrete
 * type, passing images on to AddImage. Commands point to labels and sprites without owning them,
 * so those must outlive the list's use.
 */
#include "engine/ui/UiDrawList.h"

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiMaterials.h"
#include "engine/ui/UiParticlePlayer.h"

namespace Engine {

namespace {
float ClampRadius(float radius, const Rect& rect) {
    // Half the shorter side is the limit: a radius of 30 on a 100 by 40 rectangle becomes 20.
    return std::clamp(radius, 0.f, 0.5f * std::min(rect.width, rect.height));
}

bool Uses(const Graphic& graphic, const char* shader) {
    // No material counts as no match, so once this returns true AddImage can use the material
    // without a null test.
    const Material* material = graphic.GetMaterial().get();
    return material && material->GetShaderName() == shader;
}
} // namespace

void UiDrawList::Build(const UiFrame& frame) {
    _commands.clear();
    for (const UiElement& element : frame.Elements()) {
        if (element.alpha > 0.f) {
            AddGraphic(element);
        }
    }
}

void UiDrawList::AddGraphic(const UiElement& element) {
    const Graphic& graphic = *element.graphic;
    const Color color = graphic.GetColor().WithAlpha(graphic.GetColor().a * element.alpha);
    if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
        AddImage(*image, element);
    } else if (const auto* label = dynamic_cast<const Label*>(&graphic); label && color.a > 0.f) {
        UiDrawCommand text{UiDrawCommand::Kind::Text, element.screenRect, element.screenRect, color};
        text.scale = element.scale;
        // The group alpha travels on its own here, while color already has it multiplied with the
        // label's alpha.
        text.amount = element.alpha;
        text.label = label;
        _commands.push_back(text);
    } else if (const auto* player = dynamic_cast<const UiParticlePlayer*>(&graphic)) {
        // Particle positions and sizes are in reference units from the rectangle's minimum corner,
        // hence the scaling.
        const glm::vec2 origin = element.screenRect.Min();
        for (const UiParticlePlayer::Particle& particle : player->Particles()) {
            const float size = particle.size * element.scale;
            const glm::vec2 centre = origin + particle.position * element.scale;
            const Rect rect{centre.x - size * 0.5f, centre.y - size * 0.5f, size, size * 0.6f};
            // Full strength until 70% of the lifetime, then a linear fade: 0.85 gives 1 - 0.15 /
            // 0.3 = 0.5, and 1 gives 0.
            const float fade = 1.f - std::clamp(particle.age / particle.lifetime - 0.7f, 0.f, 0.3f) / 0.3f;
            const Color tint = particle.color.WithAlpha(particle.color.a * color.a * fade);
            _commands.push_back({UiDrawCommand::Kind::Shape, rect, rect, tint, rect.height * 0.25f});
        }
    }
}

void UiDrawList::AddImage(const Image& image, const UiElement& element) {
    const Color color = image.GetColor().WithAlpha(image.GetColor().a * element.alpha);
    UiDrawCommand command{UiDrawCommand::Kind::Shape, element.screenRect, element.screenRect, color};
    command.radius = ClampRadius(image.GetCornerRadius() * element.scale, element.screenRect);
    command.sprite = image.GetSprite().get();
    if (image.GetType() == Image::Type::Filled) {
        // Only the visible part shrinks; rect stays whole so the corners keep their place. A
        // horizontal fill of 0.25 on a 200 pixel width shows 50.
        const bool horizontal = image.GetFillMethod() == Image::FillMethod::Horizontal;
        (horizontal ? command.visible.width : command.visible.height) *= image.GetFillAmount();
    }
    if (Uses(image, UiMaterials::BLUR_SHADER)) {
        command.kind = UiDrawCommand::Kind::Blur;
        // The material holds the blur size in reference units; the command needs pixels.
        command.amount = image.GetMaterial()->GetFloat(UiMaterials::BLUR_SIZE) * element.scale;
    } else if (Uses(image, UiMaterials::TRANSITION_SHADER)) {
        command.kind = UiDrawCommand::Kind::Transition;
        command.amount = std::clamp(image.GetMaterial()->GetFloat(UiMaterials::TRANSITION_FACTOR), 0.f, 1.f);
    }
    // A blur shows the frame behind even with a clear tint; anything else clear shows nothing.
    const bool shows = command.kind == UiDrawCommand::Kind::Blur || color.a > 0.f;
    if (shows && command.visible.width > 0.f && command.visible.height > 0.f) {
        _commands.push_back(command);
    }
}

} // namespace Engine
