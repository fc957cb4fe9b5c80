/*
 * Creates a new material on each call, naming the effect's shader and setting the one parameter
 * that UiDrawList later reads back.
 */
#include "engine/ui/UiMaterials.h"

namespace Engine {

std::shared_ptr<Material> UiMaterials::Blur(float size) {
    auto material = std::make_shared<Material>(BLUR_SHADER, "UI Blur");
    material->SetFloat(BLUR_SIZE, size);
    return material;
}

std::shared_ptr<Material> UiMaterials::Transition(float factor) {
    auto material = std::make_shared<Material>(TRANSITION_SHADER, "UI Transition");
    material->SetFloat(TRANSITION_FACTOR, factor);
    return material;
}

} // namespace Engine
