#include "backends/sdl_gl/SkyPass.h"

#include <glm/matrix.hpp>

namespace Backends::SdlGl {

namespace {

// One triangle that covers the screen; each pixel turns its clip position back into a world
// direction.
const char* const VERTEX_SOURCE = R"(#version 330 core
out vec2 vClip;
void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vClip = corner;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

const char* const FRAGMENT_SOURCE = R"(#version 330 core
in vec2 vClip;
uniform mat4 uInverseViewProjection;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
out vec4 fragColor;
void main() {
    vec4 nearPoint = uInverseViewProjection * vec4(vClip, -1.0, 1.0);
    vec4 farPoint = uInverseViewProjection * vec4(vClip, 1.0, 1.0);
    vec3 direction = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    float up = direction.y;
    vec3 color = up >= 0.0 ? mix(uHorizon, uTop, pow(up, 0.6)) : mix(uHorizon, uBottom, pow(-up, 0.6));
    fragColor = vec4(color, 1.0);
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

void SkyPass::Draw(const Engine::CameraView& camera) {
    glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, 1.f);
    glClearDepth(1.0);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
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
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glBindVertexArray(_emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
}

} // namespace Backends::SdlGl
