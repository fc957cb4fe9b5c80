// A light source for the desktop renderer: directional (sun-like, shining along the object's
// forward axis) or point (radiating from the object's position up to `range`).
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace Engine {

enum class LightType {
    Directional,
    Point,
};

class Light final : public Component {
public:
    LightType type = LightType::Directional; // default Directional
    Color color = Color::White();            // default white
    float intensity = 1.f;                   // default 1
    float range = 10.f;                      // Point: reach in world units; default 10
};

} // namespace Engine
