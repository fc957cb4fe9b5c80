#include "backends/sdl_gl/BlurPass.h"

#include <algorithm>

#include "backends/sdl_gl/ColorTexture.h"

namespace Backends::SdlGl {

namespace {

// 13 taps of a Gaussian whose sigma is a third of the tap span; `uStep` is one tap in uv.
const char* const FRAGMENT_SOURCE = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uStep;
out vec4 fragColor;
void main() {
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (int i = -6; i <= 6; ++i) {
        float w = exp(-float(i * i) / 8.0);
        sum += texture(uSource, vUv + uStep * float(i)) * w;
        total += w;
    }
    fragColor = vec4((sum / total).rgb, 1.0);
}
)";

} // namespace

BlurPass::BlurPass() : _program(FullScreenTriangle::VERTEX_SOURCE, FRAGMENT_SOURCE) {}

BlurPass::~BlurPass() {
    Release();
}

void BlurPass::Resize(glm::ivec2 size) {
    Release();
    _size = size;
    const glm::ivec2 half = glm::max(size / 2, glm::ivec2(1));
    for (auto [layer, layerSize] : {std::pair{&_grab, size}, {&_horizontal, half}, {&_vertical, half}}) {
        layer->texture = MakeColorTexture(layerSize);
        glGenFramebuffers(1, &layer->framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, layer->framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, layer->texture, 0);
    }
}

void BlurPass::Release() {
    for (Layer* layer : {&_grab, &_horizontal, &_vertical}) {
        glDeleteFramebuffers(1, &layer->framebuffer);
        glDeleteTextures(1, &layer->texture);
        *layer = Layer{};
    }
    _size = {0, 0};
}

GLuint BlurPass::Blur(const RenderTarget& target, float radius) {
    const glm::ivec2 size = target.Size();
    if (size != _size) {
        Resize(size);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.DrawFramebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _grab.framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);

    const glm::ivec2 half = glm::max(size / 2, glm::ivec2(1));
    // Six taps each side cover the radius, in half-size texels.
    const float tap = std::max(radius * 0.5f / 6.f, 0.5f);
    // The passes set the state they draw with: a blur right after the scene would otherwise
    // inherit its face culling and depth test, cull the full-screen triangle and sample black.
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    Pass(_grab, _horizontal, {tap / float(half.x), 0.f}, half);
    Pass(_horizontal, _vertical, {0.f, tap / float(half.y)}, half);

    glBindFramebuffer(GL_FRAMEBUFFER, target.DrawFramebuffer());
    glViewport(0, 0, size.x, size.y);
    return _vertical.texture;
}

void BlurPass::Pass(const Layer& from, const Layer& to, glm::vec2 step, glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, to.framebuffer);
    glViewport(0, 0, size.x, size.y);
    _program.Use();
    _program.Set("uSource", 0);
    glUniform2f(_program.Location("uStep"), step.x, step.y);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, from.texture);
    _triangle.Draw();
}

} // namespace Backends::SdlGl
