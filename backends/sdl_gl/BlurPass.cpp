#include "backends/sdl_gl/BlurPass.h"

#include <algorithm>
#include <cmath>

#include "backends/sdl_gl/ColorTexture.h"

namespace Backends::SdlGl {

namespace {

// The box filter that shrinks the frame: four linearly filtered reads, `uSpread` (a quarter of
// the shrink factor, in the source's uv) off the centre of the block a shrunk texel covers. At a
// factor of four each read averages a 2 x 2 square, and the four cover the 4 x 4 block exactly;
// at two each lands on one texel of the 2 x 2 block.
const char* const SHRINK_SOURCE = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uSpread;
out vec4 fragColor;
void main() {
    vec3 sum = texture(uSource, vUv - uSpread).rgb + texture(uSource, vUv + uSpread).rgb +
               texture(uSource, vUv + vec2(uSpread.x, -uSpread.y)).rgb +
               texture(uSource, vUv + vec2(-uSpread.x, uSpread.y)).rgb;
    fragColor = vec4(sum * 0.25, 1.0);
}
)";

// One direction of the Gaussian: the centre texel, then `uPairs` reads either side, each at the
// weighted middle of two neighbouring texels (`uTaps[i].x` texels of `uStep` out) with their two
// weights summed (`uTaps[i].y`).
const char* const GAUSS_SOURCE = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uStep;
uniform float uCentre;
uniform int uPairs;
uniform vec2 uTaps[12];
out vec4 fragColor;
void main() {
    vec3 sum = texture(uSource, vUv).rgb * uCentre;
    for (int i = 0; i < 12; ++i) {
        if (i >= uPairs) {
            break;
        }
        vec2 offset = uStep * uTaps[i].x;
        sum += (texture(uSource, vUv + offset).rgb + texture(uSource, vUv - offset).rgb) * uTaps[i].y;
    }
    fragColor = vec4(sum, 1.0);
}
)";

static_assert(BlurPass::MAX_PAIRS == 12, "the Gaussian shader's tap array holds MAX_PAIRS pairs");

// The shrunk frame keeps at least this many of its texels per standard deviation, so that the
// linear filtering that stretches it back never shows as facets or steps.
constexpr float MIN_SIGMA_TEXELS = 2.f;
constexpr int MAX_SHRINK = 4;

} // namespace

BlurPass::BlurPass()
    : _shrink(FullScreenTriangle::VERTEX_SOURCE, SHRINK_SOURCE),
      _gauss(FullScreenTriangle::VERTEX_SOURCE, GAUSS_SOURCE) {}

BlurPass::~BlurPass() {
    Release();
    glDeleteFramebuffers(1, &_grab.framebuffer);
    glDeleteTextures(1, &_grab.texture);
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

void BlurPass::MakeLayer(Layer& layer, glm::ivec2 size) {
    layer.texture = MakeColorTexture(size);
    glGenFramebuffers(1, &layer.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, layer.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, layer.texture, 0);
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
    for (Layer* layer : {&_ping, &_pong}) {
        glDeleteFramebuffers(1, &layer->framebuffer);
        glDeleteTextures(1, &layer->texture);
        *layer = Layer{};
    }
    _size = _small = {0, 0};
    _factor = 0;
}

GLuint BlurPass::Blur(const RenderTarget& target, float radius) {
    const glm::ivec2 size = target.Size();
    GLuint source = target.DrawTexture();
    // A single-sampled frame is a texture already; a multisampled one is resolved into a copy.
    if (source == 0) {
        if (size != _grabSize) {
            glDeleteFramebuffers(1, &_grab.framebuffer);
            glDeleteTextures(1, &_grab.texture);
            MakeLayer(_grab, size);
            _grabSize = size;
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, target.DrawFramebuffer());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _grab.framebuffer);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        source = _grab.texture;
    }
    const GLuint blurred = BlurTexture(source, size, radius);
    glBindFramebuffer(GL_FRAMEBUFFER, target.DrawFramebuffer());
    glViewport(0, 0, size.x, size.y);
    return blurred;
}

GLuint BlurPass::BlurTexture(GLuint source, glm::ivec2 size, float radius) {
    const float sigma = std::max(radius / 3.f, 0.5f);
    const int shrink = ShrinkFor(sigma);
    if (size != _size || shrink != _factor) {
        Resize(size, shrink);
    }
    // The passes set the state they draw with: a blur right after the scene would otherwise
    // inherit its face culling and depth test, cull the full-screen triangle and sample black.
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glViewport(0, 0, _small.x, _small.y);
    glActiveTexture(GL_TEXTURE0);

    glBindFramebuffer(GL_FRAMEBUFFER, _ping.framebuffer);
    _shrink.Use();
    _shrink.Set("uSource", 0);
    const glm::vec2 spread = glm::vec2(float(shrink) * 0.25f) / glm::vec2(size);
    glUniform2f(_shrink.Location("uSpread"), spread.x, spread.y);
    glBindTexture(GL_TEXTURE_2D, source);
    _triangle.Draw();

    const Kernel kernel = KernelFor(sigma / float(shrink));
    Pass(_ping.texture, _pong, {1.f / float(_small.x), 0.f}, kernel);
    Pass(_pong.texture, _ping, {0.f, 1.f / float(_small.y)}, kernel);
    return _ping.texture;
}

void BlurPass::Pass(GLuint from, const Layer& to, glm::vec2 step, const Kernel& kernel) {
    glBindFramebuffer(GL_FRAMEBUFFER, to.framebuffer);
    _gauss.Use();
    _gauss.Set("uSource", 0);
    _gauss.Set("uCentre", kernel.centre);
    _gauss.Set("uPairs", kernel.pairs);
    glUniform2f(_gauss.Location("uStep"), step.x, step.y);
    glUniform2fv(_gauss.Location("uTaps"), kernel.pairs, &kernel.taps[0].x);
    glBindTexture(GL_TEXTURE_2D, from);
    _triangle.Draw();
}

} // namespace Backends::SdlGl
