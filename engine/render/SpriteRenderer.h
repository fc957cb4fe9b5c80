// Draws a sprite in the world: a quad of `size` world units in the object's local x-y plane,
// centred on the object, textured with the sprite (or plain without one) and tinted by the
// colour. Plain data: the headless build keeps it and draws nothing.
#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"

namespace Engine {

class SpriteRenderer final : public Component {
public:
    std::shared_ptr<Sprite> sprite; // default none: a plain quad of the colour
    Color color = Color::White();   // default white
    glm::vec2 size{1.f};            // world units; default 1 x 1
};

} // namespace Engine
