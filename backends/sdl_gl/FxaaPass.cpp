#include "backends/sdl_gl/FxaaPass.h"

#include <string>

namespace Backends::SdlGl {

namespace {

// What the marking and the edge pass share: the luma of the pixel and of its four diagonal
// neighbours (read texel by texel, without filtering) and whether their contrast passes the
// thresholds.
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

// The drawn frame in cells of CELL x CELL pixels: 1 where a pixel of the cell holds more than
// the background's alpha. Four linearly filtered reads, each between four texels, cover the
// cell; the filter may round away an alpha of a few 255ths, and a pixel with so little drawn
// over the background stays a few levels from it, far under the edge threshold.
const char* const CELLS_SOURCE = R"(#version 330 core
uniform sampler2D uSource;
uniform vec2 uTexel;
uniform float uBackground;
out vec4 fragColor;

const float CELL = 4.0;

float AlphaAt(vec2 corner) {
    return texture(uSource, corner * uTexel).a;
}

void main() {
    vec2 corner = floor(gl_FragCoord.xy) * CELL + 1.0;
    float highest = max(max(AlphaAt(corner), AlphaAt(corner + vec2(2.0, 0.0))),
                        max(AlphaAt(corner + vec2(0.0, 2.0)), AlphaAt(corner + vec2(2.0, 2.0))));
    fragColor = vec4(highest > uBackground ? 1.0 : 0.0);
}
)";

// One texel per row of ROW pixels: the first cell of the row's span and the cell past its last,
// as 16-bit numbers in two bytes each (0 and 0 for an empty span). A pixel's neighbourhood
// reaches one pixel out, so the cells just above and below the row count too, and the span runs
// one cell past the outermost cells with something drawn.
const char* const SPANS_SOURCE = R"(#version 330 core
uniform sampler2D uCells;
out vec4 fragColor;

const int ROW_CELLS = 2; // ROW / CELL

vec2 Bytes(int value) {
    return vec2(float(value / 256), float(value % 256)) / 255.0;
}

void main() {
    ivec2 cells = textureSize(uCells, 0);
    int row = int(gl_FragCoord.y);
    int bottom = max(row * ROW_CELLS - 1, 0);
    int top = min(row * ROW_CELLS + ROW_CELLS, cells.y - 1);
    int first = cells.x;
    int last = -1;
    for (int y = bottom; y <= top; ++y) {
        for (int x = 0; x < cells.x; ++x) {
            if (texelFetch(uCells, ivec2(x, y), 0).r > 0.5) {
                first = min(first, x);
                last = max(last, x);
            }
        }
    }
    if (last < first) {
        fragColor = vec4(0.0);
        return;
    }
    fragColor = vec4(Bytes(max(first - 1, 0)), Bytes(min(last + 2, cells.x)));
}
)";

// Two triangles over each row's span; an empty span collapses them to nothing.
const char* const SPAN_VERTEX_SOURCE = R"(#version 330 core
uniform highp sampler2D uSpans;
uniform vec2 uFrame;

const float CELL = 4.0;
const float ROW = 8.0;
const vec2 CORNERS[6] = vec2[6](vec2(0.0, 0.0), vec2(1.0, 0.0), vec2(0.0, 1.0),
                                vec2(0.0, 1.0), vec2(1.0, 0.0), vec2(1.0, 1.0));

float Number(vec2 bytes) {
    return dot(floor(bytes * 255.0 + 0.5), vec2(256.0, 1.0));
}

void main() {
    int row = gl_VertexID / 6;
    vec4 span = texelFetch(uSpans, ivec2(0, row), 0);
    vec2 corner = CORNERS[gl_VertexID % 6];
    vec2 pixel = vec2(mix(Number(span.rg), Number(span.ba), corner.x) * CELL, (float(row) + corner.y) * ROW);
    gl_Position = vec4(min(pixel, uFrame) / uFrame * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The marking pass, over the spans: the near depth on edges, the far depth elsewhere.
const char* const MARK_SOURCE = R"(
void main() {
    gl_FragDepth = OnEdge(Around(ivec2(gl_FragCoord.xy))) ? 0.0 : 1.0;
}
)";

// The edge pass, on edge pixels only: the diagonal lumas give the edge's direction; two taps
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

// The cells are CELL pixels square and the spans ROW pixels tall, as the shaders say.
constexpr int CELL = 4;
constexpr int ROW = 8;

glm::ivec2 CeilDiv(glm::ivec2 size, int by) {
    return (size + by - 1) / by;
}

void SetTexel(ShaderProgram& program, glm::ivec2 size) {
    glUniform2f(program.Location("uTexel"), 1.f / float(size.x), 1.f / float(size.y));
}

} // namespace

FxaaPass::FxaaPass()
    : _cells(FullScreenTriangle::VERTEX_SOURCE, CELLS_SOURCE), _spans(FullScreenTriangle::VERTEX_SOURCE, SPANS_SOURCE),
      _mark(SPAN_VERTEX_SOURCE, FragmentSource(MARK_SOURCE).c_str()),
      _edge(FullScreenTriangle::VERTEX_SOURCE, FragmentSource(EDGE_SOURCE).c_str()) {
    glGenVertexArrays(1, &_emptyVertexArray);
}

FxaaPass::~FxaaPass() {
    glDeleteVertexArrays(1, &_emptyVertexArray);
}

void FxaaPass::Apply(RenderTarget& target) {
    const glm::ivec2 size = target.Size();
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    target.Resolve(); // every pixel as drawn, for the edge pass to write the edges over
    glActiveTexture(GL_TEXTURE0);
    MapSpans(target);

    glBindFramebuffer(GL_FRAMEBUFFER, target.ResolveFramebuffer());
    glViewport(0, 0, size.x, size.y);
    glBindTexture(GL_TEXTURE_2D, target.DrawTexture());
    // The frame's depth is spent; it now tells the passes apart. The marking pass writes 0 on
    // edges and 1 elsewhere in the spans, and outside them the depth is the far plane's, where
    // the background alone was drawn. The edge pass's triangle lies at 0.5 and is tested against
    // that, so it shades edge pixels only, and a software rasteriser skips whole blocks off the
    // edges instead of running the edge filter's taps on every pixel.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_ALWAYS);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    _mark.Use();
    _mark.Set("uSource", 0);
    _mark.Set("uSpans", 1);
    glUniform2f(_mark.Location("uFrame"), float(size.x), float(size.y));
    glBindVertexArray(_emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, _spanMap.Size().y * 6);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthFunc(GL_GREATER);
    glDepthMask(GL_FALSE);
    _edge.Use();
    _edge.Set("uSource", 0);
    SetTexel(_edge, size);
    _triangle.Draw();
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DEPTH_TEST);
}

void FxaaPass::MapSpans(const RenderTarget& target) {
    const glm::ivec2 size = target.Size();
    if (_cellMap.Size() != CeilDiv(size, CELL)) {
        _cellMap.Make(CeilDiv(size, CELL));
        _spanMap.Make({1, CeilDiv(size, ROW).y});
    }
    _cells.Use();
    _cells.Set("uSource", 0);
    _cells.Set("uBackground", BACKGROUND_ALPHA);
    SetTexel(_cells, size);
    DrawInto(_cellMap, target.DrawTexture());
    _spans.Use();
    _spans.Set("uCells", 0);
    DrawInto(_spanMap, _cellMap.Texture());
    // The marking pass reads the spans from the second unit.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _spanMap.Texture());
    glActiveTexture(GL_TEXTURE0);
}

void FxaaPass::DrawInto(const TextureLayer& layer, GLuint source) {
    glBindFramebuffer(GL_FRAMEBUFFER, layer.Framebuffer());
    glViewport(0, 0, layer.Size().x, layer.Size().y);
    glBindTexture(GL_TEXTURE_2D, source);
    _triangle.Draw();
}

} // namespace Backends::SdlGl
