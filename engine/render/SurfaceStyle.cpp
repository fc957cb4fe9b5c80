/*
 * Turns a material's shader name and properties into the flags and colours of a style, with
 * defaults for what the material leaves unset.
 */
#include "engine/render/SurfaceStyle.h"

namespace Engine {

SurfaceStyle SurfaceStyle::From(const Material& material) {
    SurfaceStyle style;
    const std::string& shader = material.GetShaderName();
    style.color = material.HasColor(Material::MAIN_COLOR) ? material.GetMainColor() : Color::White();
    style.emission = material.GetColor(EMISSION_COLOR);
    style.lit = shader != UNLIT_SHADER;
    style.transparent = shader == TRANSPARENT_SHADER || style.color.a < 1.f;
    style.visible = style.color.a > 0.f;
    style.pathPattern = material.GetFloat(PATH_PATTERN) > 0.f;
    // A count of zero or less is ignored, so the default 4 stays.
    if (material.HasFloat(PATH_STRIPES) && material.GetFloat(PATH_STRIPES) > 0.f) {
        style.pathStripes = material.GetFloat(PATH_STRIPES);
    }
    // The fallback is mixed from style.color, which therefore has to be set first.
    style.pathStripeColor = material.HasColor(PATH_STRIPE_COLOR)
                                ? material.GetColor(PATH_STRIPE_COLOR)
                                : Color::Lerp(style.color, Color::White(), DEFAULT_STRIPE_LIGHTEN);
    return style;
}

} // namespace Engine
