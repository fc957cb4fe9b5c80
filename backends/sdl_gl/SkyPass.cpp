#include "backends/sdl_gl/SkyPass.h"

#include <glm/matrix.hpp>

namespace Backends::SdlGl {

namespace {

// One triangle that covers the screen, on the far plane so that it only shows where the opaque
// scene drew nothing. Each corner turns its clip position back into a world-space view ray; for
// perspective and orthographic cameras that ray is affine across the screen, so the pixels get it
// exactly by interpolation and only normalise it.
const char* const VERTEX_SOURCE = R"(#version 330 core
uniform mat4 uInverseViewProjection;
out vec3 vRay;
void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vec4 nearPoint = uInverseViewProjection * vec4(corner, -1.0, 1.0);
    vec4 farPoint = uInverseViewProjection * vec4(corner, 1.0, 1.0);
    vRay = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// Above the horizon the gradient runs to the top colour, below it to the bottom colour.
const char* const FRAGMENT_SOURCE = R"(#version 330 core
in vec3 vRay;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
out vec4 fragColor;
void main() {
    float up = vRay.y * inversesqrt(dot(vRay, vRay));
    vec3 away = up >= 0.0 ? uTop : uBottom;
    fragColor = vec4(mix(uHorizon, away, pow(abs(up), 0.6)), 1.0);
}
)";

glm::vec3 Rgb(Engine::Color color) {
    return {color.r, color.g, color.b};
}

Engine::Color Pick(const Engine::Material& sky, const char* property, Engine::Color fallback) {
    return sky.HasColor(property) ? sky.GetColor(property) : fallback;
}

} // namespace

SkyPass::SkyPass() : _program(VERTEX_SOURCE, FRAGMENT_SOURCE) {
    glGenVertexArrays(1, &_emptyVertexArray);
}

SkyPass::~SkyPass() {
    glDeleteVertexArrays(1, &_emptyVertexArray);
}

void SkyPass::Clear(const Engine::CameraView& camera) const {
    glClearDepth(1.0);
    glDepthMask(GL_TRUE);
    // With a sky every pixel gets either the opaque scene or the sky, so the colour is not
    // cleared (a software rasteriser would fill the whole frame for nothing).
    if (Engine::RenderSettings::Active().skybox) {
        glClear(GL_DEPTH_BUFFER_BIT);
        return;
    }
    glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SkyPass::Draw(const Engine::CameraView& camera) {
    const Engine::RenderSettings& settings = Engine::RenderSettings::Active();
    if (!settings.skybox) {
        return;
    }
    const Engine::Material& sky = *settings.skybox;
    const glm::vec3 tint = sky.HasColor(Engine::Material::MAIN_COLOR) ? Rgb(sky.GetMainColor()) : glm::vec3(1.f);
    _program.Use();
    _program.Set("uInverseViewProjection", glm::inverse(camera.viewProjection));
    _program.Set("uTop", Rgb(Pick(sky, TOP_COLOR, settings.skyTopColor)) * tint);
    _program.Set("uHorizon", Rgb(Pick(sky, HORIZON_COLOR, settings.skyHorizonColor)) * tint);
    _program.Set("uBottom", Rgb(Pick(sky, BOTTOM_COLOR, settings.skyBottomColor)) * tint);
    // Behind everything drawn so far: the depth test keeps the sky off the opaque scene, so
    // those pixels are never shaded twice.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glBindVertexArray(_emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
}

} // namespace Backends::SdlGl
