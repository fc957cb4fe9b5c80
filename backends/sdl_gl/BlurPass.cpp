#include "backends/sdl_gl/BlurPass.h"

#include <algorithm>

#include "backends/sdl_gl/ColorTexture.h"

namespace Backends::SdlGl {

namespace {

// 13 taps of a Gaussian whose sigma is a third of the tap span; `uStep` is one tap in uv. The
// weights are exp(-i * i / 8) for i = 0..6, divided by their sum over the 13 taps.
const char* const FRAGMENT_SOURCE = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uStep;
out vec4 fragColor;
const float WEIGHTS[7] = float[](0.199675627, 0.176213123, 0.121109390, 0.064825185, 0.027023158, 0.008773135,
                                 0.002218196);
void main() {
    vec3 sum = texture(uSource, vUv).rgb * WEIGHTS[0];
    for (int i = 1; i <= 6; ++i) {
        vec2 offset = uStep * float(i);
        sum += (texture(uSource, vUv + offset).rgb + texture(uSource, vUv - offset).rgb) * WEIGHTS[i];
    }
    fragColor = vec4(sum, 1.0);
}
)";

} // namespace

BlurPass::BlurPass() : _program(FullScreenTriangle::VERTEX_SOURCE, FRAGMENT_SOURCE) {}

BlurPass::~BlurPass() {
    Release();
}

void BlurPass::Resize(glm::ivec2 size, bool grab) {
    Release();
    _size = size;
    const glm::ivec2 half = glm::max(size / 2, glm::ivec2(1));
    for (auto [layer, layerSize] : {std::pair{&_horizontal, half}, {&_vertical, half}, {&_grab, size}}) {
        if (layer == &_grab && !grab) {
            continue;
        }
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
    // A single-sampled frame is a texture already; a multisampled one is resolved into a copy.
    const bool grab = target.DrawTexture() == 0;
    if (size != _size || grab != (_grab.texture != 0)) {
        Resize(size, grab);
    }
    GLuint source = target.DrawTexture();
    if (grab) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, target.DrawFramebuffer());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _grab.framebuffer);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        source = _grab.texture;
    }

    const glm::ivec2 half = glm::max(size / 2, glm::ivec2(1));
    // Six taps each side cover the radius, in half-size texels.
    const float tap = std::max(radius * 0.5f / 6.f, 0.5f);
    // The passes set the state they draw with: a blur right after the scene would otherwise
    // inherit its face culling and depth test, cull the full-screen triangle and sample black.
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    Pass(source, _horizontal, {tap / float(half.x), 0.f}, half);
    Pass(_horizontal.texture, _vertical, {0.f, tap / float(half.y)}, half);

    glBindFramebuffer(GL_FRAMEBUFFER, target.DrawFramebuffer());
    glViewport(0, 0, size.x, size.y);
    return _vertical.texture;
}

void BlurPass::Pass(GLuint from, const Layer& to, glm::vec2 step, glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, to.framebuffer);
    glViewport(0, 0, size.x, size.y);
    _program.Use();
    _program.Set("uSource", 0);
    glUniform2f(_program.Location("uStep"), step.x, step.y);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, from);
    _triangle.Draw();
}

} // namespace Backends::SdlGl
