// Paints an icon sprite from layers of shapes given by signed distance functions, each in one
// colour, over a transparent square: antialiased with four samples a pixel. An erasing layer cuts
// its shape out of what lies below, so a slash over a picture can keep a gap around it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Color.h"
#include "engine/render/Sprite.h"

namespace Quillmoor::UI::Icons {

class IconPainter {
public:
    using Distance = std::function<float(glm::vec2)>;

    struct Layer {
        Distance distance;                            // icon units, y down; negative inside
        Engine::Color color = Engine::Color::White(); // default white, so an image's colour tints it
        bool erase = false;                           // cuts the shape out instead of painting it
    };

    /// The icon's box, in icon units: shapes are laid out in 0..UNITS on both axes.
    static constexpr float UNITS = 96.f;
    /// Sprite pixels per icon unit: twice, so icons stay crisp on a 1080 x 1920 screen.
    static constexpr int PIXELS_PER_UNIT = 2;

    static std::shared_ptr<Engine::Sprite> Paint(std::string name, const std::vector<Layer>& layers);
};

} // namespace Quillmoor::UI::Icons
