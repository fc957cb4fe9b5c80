// How the renderer reads a material. Shader names it knows:
//   "Standard"    lit by the scene's lights and ambient light (also any name it does not know),
//                 highlights eased so that light surfaces keep their shading instead of clipping;
//   "Unlit"       the colour as it is, for stars and markers that should glow evenly;
//   "Transparent" lit, blended by the main colour's alpha, drawn after everything opaque;
//   "Path"        lit like "Standard"; the game gives it to its path markings.
// Properties: "_Color" (main colour; alpha below 1 also blends any shader, alpha 0 draws
// nothing), "_EmissionColor" (added after lighting), and the path marking, on any shader:
// "pathPattern" above 0 draws stripes across each face, "pathStripes" of them (default 4), in
// "pathStripeColor" (default the main colour lightened), with darker kerbs along the sides. The
// marking follows the mesh's face coordinate, so it works on any shape; on a quad the stripes
// cross its local y axis and the kerbs run along it.
#pragma once

#include "engine/render/Color.h"
#include "engine/render/Material.h"

namespace Engine {

struct SurfaceStyle {
    static constexpr const char* UNLIT_SHADER = "Unlit";
    static constexpr const char* TRANSPARENT_SHADER = "Transparent";
    static constexpr const char* PATH_SHADER = "Path";
    static constexpr const char* EMISSION_COLOR = "_EmissionColor";
    static constexpr const char* PATH_PATTERN = "pathPattern";
    static constexpr const char* PATH_STRIPES = "pathStripes";
    static constexpr const char* PATH_STRIPE_COLOR = "pathStripeColor";
    static constexpr float DEFAULT_PATH_STRIPES = 4.f;
    /// How far toward white the stripes go when the material names no stripe colour.
    static constexpr float DEFAULT_STRIPE_LIGHTEN = 0.45f;

    static SurfaceStyle From(const Material& material);

    Color color = Color::White();             // main colour, alpha included
    Color emission = Color::Clear();          // added after lighting; rgb only
    bool lit = true;                          // false for "Unlit"
    bool transparent = false;                 // blended, drawn after the opaque pass
    bool visible = true;                      // false when the colour is fully transparent
    bool pathPattern = false;                 // stripes drawn over the colour
    float pathStripes = DEFAULT_PATH_STRIPES; // stripes per face
    Color pathStripeColor = Color::White();
};

} // namespace Engine
