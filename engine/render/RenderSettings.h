// Scene-wide look: fog, the sky and ambient light. One set is active at a time; colour schemes
// restyle it between levels. A new runtime puts the defaults back.
#pragma once

#include <memory>

#include "engine/render/Color.h"
#include "engine/render/FogMode.h"
#include "engine/render/Material.h"

namespace Engine {

struct RenderSettings {
    /// The settings the renderer uses now.
    static RenderSettings& Active();

    bool fog = false;                         // default off
    Color fogColor{0.5f, 0.5f, 0.5f};         // default mid grey
    FogMode fogMode = FogMode::Linear;        // default Linear
    float fogDensity = 0.01f;                 // Exponential modes; default 0.01
    float fogStartDistance = 0.f;             // Linear; default 0
    float fogEndDistance = 300.f;             // Linear; default 300
    Color skyTopColor{0.35f, 0.55f, 0.85f};   // sky gradient overhead; default light blue
    Color skyHorizonColor{0.8f, 0.85f, 0.9f}; // at the horizon; default pale blue-grey
    Color skyBottomColor{0.3f, 0.3f, 0.32f};  // below the horizon; default dark grey
    std::shared_ptr<Material> skybox;         // drawn instead of the gradient when set; default none
    Color ambientLight{0.4f, 0.4f, 0.45f};    // light reaching every surface; default dim grey
};

} // namespace Engine
