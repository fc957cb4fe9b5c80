/*
 * Adds ready-set images to a UI node and finds the node inside a button that content goes on.
 */
#include "game/ui/templates/UIWidgets.h"

#include "engine/ui/UniformRadiusModifier.h"

namespace Quillmoor::UI::Templates {

Engine::Image* UIWidgets::Icon(const UINode& node, std::shared_ptr<Engine::Sprite> sprite, Engine::Color color) {
    auto* image = node.Add<Engine::Image>();
    image->SetSprite(std::move(sprite));
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

Engine::Image* UIWidgets::Plate(const UINode& node, Engine::Color color, float radius) {
    // The radius is held by the modifier, while the image only has rounding switched on, so a
    // plate needs both on the same node.
    node.Add<Engine::UniformRadiusModifier>()->SetRadius(radius);
    auto* image = node.Add<Engine::Image>();
    image->SetRounded(true);
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

UINode UIWidgets::ContentOf(const Bramblekit::Utilities::PIButton& button) {
    return UINode(button.MainPartPI->GetSceneObject());
}

} // namespace Quillmoor::UI::Templates
