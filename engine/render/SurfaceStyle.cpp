#include "backends/sdl_gl/SurfaceStyle.h"

namespace Backends::SdlGl {

SurfaceStyle SurfaceStyle::From(const Engine::Material& material) {
    SurfaceStyle style;
    const std::string& shader = material.GetShaderName();
    style.color = material.HasColor(Engine::Material::MAIN_COLOR) ? material.GetMainColor() : Engine::Color::White();
    style.emission = material.GetColor(EMISSION_COLOR);
    style.lit = shader != UNLIT_SHADER;
    style.transparent = shader == TRANSPARENT_SHADER || style.color.a < 1.f;
    style.visible = style.color.a > 0.f;
    style.pathPattern = material.GetFloat(PATH_PATTERN) > 0.f;
    if (material.HasFloat(PATH_STRIPES) && material.GetFloat(PATH_STRIPES) > 0.f) {
        style.pathStripes = material.GetFloat(PATH_STRIPES);
    }
    style.pathStripeColor = material.HasColor(PATH_STRIPE_COLOR)
                                ? material.GetColor(PATH_STRIPE_COLOR)
                                : Engine::Color::Lerp(style.color, Engine::Color::White(), DEFAULT_STRIPE_LIGHTEN);
    return style;
}

} // namespace Backends::SdlGl
