// Gives the rounded Image on the same object one corner radius for all four corners, in
// reference units. The drawn radius never exceeds half the image's shorter side.
#pragma once

#include "engine/core/Component.h"

namespace Engine {

class UniformRadiusModifier : public Component {
public:
    /// Default 0 (square corners); negative radii are taken as 0.
    float GetRadius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius < 0.f ? 0.f : radius; }

private:
    float _radius = 0.f;
};

} // namespace Engine
