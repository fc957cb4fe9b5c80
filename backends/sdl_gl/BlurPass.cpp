#include "backends/sdl_gl/BlurPass.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "backends/sdl_gl/ColorTexture.h"

namespace Backends::SdlGl {

namespace {

// The box filter that shrinks the frame: four linearly filtered reads, `uSpread` (a quarter of
// the shrink factor, in the source's uv) off the centre of the block a shrunk texel covers. At a
// factor of four each read averages a 2 x 2 square, and the four cover the 4 x 4 block exactly;
// at two each lands on one texel of the 2 x 2 block. The frame may fill only the lower left
// `uScale` of the source; reads stop at its last texels (`uLimit`) and take in nothing beyond.
const char* const SHRINK_SOURCE = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uSpread;
uniform vec2 uScale;
uniform vec2 uLimit;
out vec4 fragColor;
vec3 At(vec2 offset) {
    return texture(uSource, min(vUv * uScale + offset, uLimit)).rgb;
}
void main() {
    vec3 sum = At(-uSpread) + At(uSpread) + At(vec2(uSpread.x, -uSpread.y)) + At(vec2(-uSpread.x, uSpread.y));
    fragColor = vec4(sum * 0.25, 1.0);
}
)";

// One direction of the Gaussian: the centre texel, then `PAIRS` reads either side, each at the
// weighted middle of two neighbouring texels (`uTaps[i].x` texels of `uStep` out) with their two
// weights summed (`uTaps[i].y`). The count is built in, since a software rasteriser runs a loop of
// fixed length several times faster than one that stops at a uniform's count.
const char* const GAUSS_SOURCE = R"(
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uStep;
uniform float uCentre;
uniform vec2 uTaps[PAIRS];
out vec4 fragColor;
void main() {
    vec3 sum = texture(uSource, vUv).rgb * uCentre;
    for (int i = 0; i < PAIRS; ++i) {
        vec2 offset = uStep * uTaps[i].x;
        sum += (texture(uSource, vUv + offset).rgb + texture(uSource, vUv - offset).rgb) * uTaps[i].y;
    }
    fragColor = vec4(sum, 1.0);
}
)";

// The shrunk frame keeps at least this many of its texels per standard deviation, so that the
// linear filtering that stretches it back never shows as facets or steps.
constexpr float MIN_SIGMA_TEXELS = 2.f;
constexpr int MAX_SHRINK = 4;

} // namespace

BlurPass::BlurPass() : _shrink(FullScreenTriangle::VERTEX_SOURCE, SHRINK_SOURCE) {}

BlurPass::~BlurPass() {
    Release();
    DropLayer(_grab);
}

int BlurPass::ShrinkFor(float sigma) {
    int factor = 1;
    while (factor < MAX_SHRINK && sigma / float(factor * 2) >= MIN_SIGMA_TEXELS) {
        factor *= 2;
    }
    return factor;
}

BlurPass::Kernel BlurPass::KernelFor(float sigma) {
    // Texels out to three standard deviations, as many as the pairs hold.
    const int reach = std::clamp(int(std::ceil(3.f * sigma)), 1, 2 * MAX_PAIRS);
    auto weight = [sigma](int i) { return std::exp(-float(i * i) / (2.f * sigma * sigma)); };
    float total = weight(0);
    for (int i = 1; i <= reach; ++i) {
        total += 2.f * weight(i);
    }
    Kernel kernel;
    kernel.centre = weight(0) / total;
    for (int i = 1; i <= reach; i += 2) {
        const float near = weight(i);
        const float far = i + 1 <= reach ? weight(i + 1) : 0.f;
        kernel.taps[size_t(kernel.pairs++)] = {(float(i) * near + float(i + 1) * far) / (near + far),
                                               (near + far) / total};
    }
    return kernel;
}

ShaderProgram& BlurPass::GaussFor(int pairs) {
    std::unique_ptr<ShaderProgram>& program = _gauss[size_t(pairs)];
    if (!program) {
        const std::string source =
            "#version 330 core\nconst int PAIRS = " + std::to_string(pairs) + ";\n" + GAUSS_SOURCE;
        program = std::make_unique<ShaderProgram>(FullScreenTriangle::VERTEX_SOURCE, source.c_str());
    }
    return *program;
}

void BlurPass::MakeLayer(Layer& layer, glm::ivec2 size) {
    layer.texture = MakeColorTexture(size);
    glGenFramebuffers(1, &layer.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, layer.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, layer.texture, 0);
}

void BlurPass::DropLayer(Layer& layer) {
    glDeleteFramebuffers(1, &layer.framebuffer);
    glDeleteTextures(1, &layer.texture);
    layer = Layer{};
}

void BlurPass::Resize(glm::ivec2 size, int shrink) {
    Release();
    _size = size;
    _factor = shrink;
    _small = glm::max(size / shrink, glm::ivec2(1));
    MakeLayer(_ping, _small);
    MakeLayer(_pong, _small);
}

void BlurPass::Release() {
    DropLayer(_ping);
    DropLayer(_pong);
    _size = _small = {0, 0};
    _factor = 0;
}

GLuint BlurPass::Blur(const RenderTarget& target, glm::ivec2 area, float radius) {
    const glm::ivec2 size = target.Size();
    GLuint source = target.DrawTexture();
    // A single-sampled frame is a texture already; a multisampled one is resolved into a copy.
    if (source == 0) {
        if (size != _grabSize) {
            DropLayer(_grab);
            MakeLayer(_grab, size);
            _grabSize = size;
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, target.DrawFramebuffer());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _grab.framebuffer);
        glBlitFramebuffer(0, 0, area.x, area.y, 0, 0, area.x, area.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        source = _grab.texture;
    }
    const float sigma = std::max(radius / 3.f, 0.5f);
    const int shrink = ShrinkFor(sigma);
    if (area != _size || shrink != _factor) {
        Resize(area, shrink);
    }
    // The passes set the state they draw with: a blur right after the scene would otherwise
    // inherit its face culling and depth test, cull the full-screen triangle and sample black.
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glViewport(0, 0, _small.x, _small.y);
    glActiveTexture(GL_TEXTURE0);
    Shrink(source, size, area);
    const Kernel kernel = KernelFor(sigma / float(shrink));
    Pass(_ping.texture, _pong, {1.f / float(_small.x), 0.f}, kernel);
    Pass(_pong.texture, _ping, {0.f, 1.f / float(_small.y)}, kernel);
    target.Bind();
    return _ping.texture;
}

void BlurPass::Shrink(GLuint source, glm::ivec2 size, glm::ivec2 area) {
    glBindFramebuffer(GL_FRAMEBUFFER, _ping.framebuffer);
    _shrink.Use();
    _shrink.Set("uSource", 0);
    const glm::vec2 texel = 1.f / glm::vec2(size);
    const glm::vec2 spread = texel * (float(_factor) * 0.25f);
    const glm::vec2 scale = glm::vec2(area) * texel;
    const glm::vec2 limit = (glm::vec2(area) - 0.5f) * texel;
    glUniform2f(_shrink.Location("uSpread"), spread.x, spread.y);
    glUniform2f(_shrink.Location("uScale"), scale.x, scale.y);
    glUniform2f(_shrink.Location("uLimit"), limit.x, limit.y);
    glBindTexture(GL_TEXTURE_2D, source);
    _triangle.Draw();
}

void BlurPass::Pass(GLuint from, const Layer& to, glm::vec2 step, const Kernel& kernel) {
    glBindFramebuffer(GL_FRAMEBUFFER, to.framebuffer);
    ShaderProgram& program = GaussFor(kernel.pairs);
    program.Use();
    program.Set("uSource", 0);
    program.Set("uCentre", kernel.centre);
    glUniform2f(program.Location("uStep"), step.x, step.y);
    glUniform2fv(program.Location("uTaps"), kernel.pairs, &kernel.taps[0].x);
    glBindTexture(GL_TEXTURE_2D, from);
    _triangle.Draw();
}

} // namespace Backends::SdlGl
