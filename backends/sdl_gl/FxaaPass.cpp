#include "backends/sdl_gl/FxaaPass.h"

#include <string>

namespace Backends::SdlGl {

namespace {

// What both passes share: the luma of the pixel and of its four diagonal neighbours (read
// texel by texel, without filtering) and whether their contrast passes the thresholds.
const char* const NEIGHBOURHOOD_SOURCE = R"(
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uTexel;
out vec4 fragColor;

const float EDGE_THRESHOLD = 0.125;
const float EDGE_THRESHOLD_MIN = 0.0312;

float Luma(vec3 color) {
    return dot(color, vec3(0.299, 0.587, 0.114));
}

float LumaAt(ivec2 pixel, ivec2 offset) {
    ivec2 last = textureSize(uSource, 0) - 1;
    return Luma(texelFetch(uSource, clamp(pixel + offset, ivec2(0), last), 0).rgb);
}

struct Neighbourhood {
    vec3 middle;
    float m, nw, ne, sw, se, lowest, highest;
};

Neighbourhood Around(ivec2 pixel) {
    Neighbourhood n;
    n.middle = texelFetch(uSource, pixel, 0).rgb;
    n.m = Luma(n.middle);
    n.nw = LumaAt(pixel, ivec2(-1, 1));
    n.ne = LumaAt(pixel, ivec2(1, 1));
    n.sw = LumaAt(pixel, ivec2(-1, -1));
    n.se = LumaAt(pixel, ivec2(1, -1));
    n.lowest = min(n.m, min(min(n.nw, n.ne), min(n.sw, n.se)));
    n.highest = max(n.m, max(max(n.nw, n.ne), max(n.sw, n.se)));
    return n;
}

bool OnEdge(Neighbourhood n) {
    return n.highest - n.lowest >= max(EDGE_THRESHOLD_MIN, n.highest * EDGE_THRESHOLD);
}
)";

// The first pass copies every pixel and marks those on an edge with the far depth, leaving them
// for the second.
const char* const FLAT_SOURCE = R"(
void main() {
    Neighbourhood n = Around(ivec2(gl_FragCoord.xy));
    fragColor = vec4(n.middle, 1.0);
    gl_FragDepth = OnEdge(n) ? 1.0 : 0.0;
}
)";

// The second pass, on edge pixels only: the diagonal lumas give the edge's direction; two taps
// along it (a third and two thirds across) and two more at its ends give a narrow and a wide
// blend, and the wide one is used unless its luma falls outside the neighbourhood (it then
// crossed another edge).
const char* const EDGE_SOURCE = R"(
const float REDUCE_MUL = 0.125;
const float REDUCE_MIN = 1.0 / 128.0;
const float SPAN_MAX = 8.0;

vec3 At(vec2 offset) {
    return texture(uSource, vUv + offset * uTexel).rgb;
}

void main() {
    Neighbourhood n = Around(ivec2(gl_FragCoord.xy));
    // Across the luma gradient: (change upwards, change leftwards).
    vec2 direction = vec2((n.nw + n.ne) - (n.sw + n.se), (n.nw + n.sw) - (n.ne + n.se));
    float reduce = max((n.nw + n.ne + n.sw + n.se) * 0.25 * REDUCE_MUL, REDUCE_MIN);
    float scale = 1.0 / (min(abs(direction.x), abs(direction.y)) + reduce);
    direction = clamp(direction * scale, vec2(-SPAN_MAX), vec2(SPAN_MAX));
    vec3 narrow = 0.5 * (At(direction * (1.0 / 3.0 - 0.5)) + At(direction * (2.0 / 3.0 - 0.5)));
    vec3 wide = 0.5 * narrow + 0.25 * (At(direction * -0.5) + At(direction * 0.5));
    float lumaWide = Luma(wide);
    fragColor = vec4(lumaWide < n.lowest || lumaWide > n.highest ? narrow : wide, 1.0);
}
)";

std::string FragmentSource(const char* main) {
    return std::string("#version 330 core\n") + NEIGHBOURHOOD_SOURCE + main;
}

void Bind(ShaderProgram& program, const RenderTarget& target) {
    const glm::ivec2 size = target.Size();
    program.Use();
    program.Set("uSource", 0);
    glUniform2f(program.Location("uTexel"), 1.f / float(size.x), 1.f / float(size.y));
}

} // namespace

FxaaPass::FxaaPass()
    : _flat(FullScreenTriangle::VERTEX_SOURCE, FragmentSource(FLAT_SOURCE).c_str()),
      _edge(FullScreenTriangle::VERTEX_SOURCE, FragmentSource(EDGE_SOURCE).c_str()) {}

void FxaaPass::Apply(const RenderTarget& target) {
    const glm::ivec2 size = target.Size();
    glBindFramebuffer(GL_FRAMEBUFFER, target.ResolveFramebuffer());
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, target.DrawTexture());
    // The frame's depth is spent; it now tells the passes apart. The flat pass writes 1 on edges
    // and 0 elsewhere; the edge pass's triangle lies at 0.5 and is tested against that, so it
    // shades edge pixels only, and a software rasteriser skips whole blocks off the edges
    // instead of running the edge filter's taps on every pixel.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_ALWAYS);
    Bind(_flat, target);
    _triangle.Draw();
    glDepthFunc(GL_LESS);
    glDepthMask(GL_FALSE);
    Bind(_edge, target);
    _triangle.Draw();
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DEPTH_TEST);
}

} // namespace Backends::SdlGl
