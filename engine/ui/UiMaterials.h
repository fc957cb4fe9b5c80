// The materials of the two UI effects the backend draws. A blur material makes its image show
// the rendered frame behind it blurred, `BLUR_SIZE` pixels of reference strength, tinted by the
// image's colour. A transition material makes a full-screen graphic a radial wipe: at factor 0
// nothing is covered, at 1 everything, the covered disc growing from the centre between them.
#pragma once

#include <memory>

#include "engine/render/Material.h"

namespace Engine {

class UiMaterials {
public:
    static constexpr const char* BLUR_SHADER = "UI/Blur";
    static constexpr const char* BLUR_SIZE = "_Size";
    static constexpr const char* TRANSITION_SHADER = "UI/Transition";
    static constexpr const char* TRANSITION_FACTOR = "_Factor";

    static std::shared_ptr<Material> Blur(float size);
    static std::shared_ptr<Material> Transition(float factor);
};

} // namespace Engine
