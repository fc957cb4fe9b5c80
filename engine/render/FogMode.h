// How fog thickens with distance from the camera; the renderer applies it with the settings
// of RenderSettings.
#pragma once

namespace Engine {

enum class FogMode {
    Linear,             // from none at the start distance to full at the end distance
    Exponential,        // 1 - exp(-density * distance)
    ExponentialSquared, // 1 - exp(-(density * distance)^2)
};

} // namespace Engine
