#include "backends/sdl_gl/FxaaPass.h"

namespace Backends::SdlGl {

namespace {

// Luma of the four diagonal neighbours gives the edge's direction; two taps along it (a third
// and two thirds across) and two more at its ends give a narrow and a wide blend, and the wide
// one is used unless its luma falls outside the neighbourhood (it then crossed another edge).
// Pixels whose neighbourhood contrast is below the thresholds are passed through untouched.
const char* const FRAGMENT_SOURCE = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uTexel;
out vec4 fragColor;

const float EDGE_THRESHOLD = 0.125;
const float EDGE_THRESHOLD_MIN = 0.0312;
const float REDUCE_MUL = 0.125;
const float REDUCE_MIN = 1.0 / 128.0;
const float SPAN_MAX = 8.0;

float Luma(vec3 color) {
    return dot(color, vec3(0.299, 0.587, 0.114));
}

vec3 At(vec2 offset) {
    return texture(uSource, vUv + offset * uTexel).rgb;
}

void main() {
    vec3 middle = texture(uSource, vUv).rgb;
    float lumaM = Luma(middle);
    float lumaNW = Luma(At(vec2(-1.0, 1.0)));
    float lumaNE = Luma(At(vec2(1.0, 1.0)));
    float lumaSW = Luma(At(vec2(-1.0, -1.0)));
    float lumaSE = Luma(At(vec2(1.0, -1.0)));
    float lumaMin = min(lumaM, min(min(lumaNW, lumaNE), min(lumaSW, lumaSE)));
    float lumaMax = max(lumaM, max(max(lumaNW, lumaNE), max(lumaSW, lumaSE)));
    if (lumaMax - lumaMin < max(EDGE_THRESHOLD_MIN, lumaMax * EDGE_THRESHOLD)) {
        fragColor = vec4(middle, 1.0);
        return;
    }
    // Across the luma gradient: (change upwards, change leftwards).
    vec2 direction = vec2((lumaNW + lumaNE) - (lumaSW + lumaSE), (lumaNW + lumaSW) - (lumaNE + lumaSE));
    float reduce = max((lumaNW + lumaNE + lumaSW + lumaSE) * 0.25 * REDUCE_MUL, REDUCE_MIN);
    float scale = 1.0 / (min(abs(direction.x), abs(direction.y)) + reduce);
    direction = clamp(direction * scale, vec2(-SPAN_MAX), vec2(SPAN_MAX));
    vec3 narrow = 0.5 * (At(direction * (1.0 / 3.0 - 0.5)) + At(direction * (2.0 / 3.0 - 0.5)));
    vec3 wide = 0.5 * narrow + 0.25 * (At(direction * -0.5) + At(direction * 0.5));
    float lumaWide = Luma(wide);
    fragColor = vec4(lumaWide < lumaMin || lumaWide > lumaMax ? narrow : wide, 1.0);
}
)";

} // namespace

FxaaPass::FxaaPass() : _program(FullScreenTriangle::VERTEX_SOURCE, FRAGMENT_SOURCE) {}

void FxaaPass::Apply(const RenderTarget& target) {
    const glm::ivec2 size = target.Size();
    glBindFramebuffer(GL_FRAMEBUFFER, target.ResolveFramebuffer());
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    _program.Use();
    _program.Set("uSource", 0);
    glUniform2f(_program.Location("uTexel"), 1.f / float(size.x), 1.f / float(size.y));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, target.DrawTexture());
    _triangle.Draw();
}

} // namespace Backends::SdlGl
