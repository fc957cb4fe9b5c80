/*
 * Turns the UI's command list into batches of triangles. Draw walks the list once and fills two
 * queues, shapes in _vertices and text in _labels; adding to one first flushes the other, so at
 * most one holds anything and the painting order is kept. AddShape writes six vertices per shape,
 * and FlushShapes draws them with _boundTexture, which therefore changes only while no shapes are
 * queued. The constructor, Draw and the destructor need a current GL context.
 */
#include "backends/sdl_gl/UiPass.h"

#include <cstddef>

#include <glm/ext/matrix_clip_space.hpp>

namespace Backends::SdlGl {

namespace {

// The layout locations here pair with the attribute calls in the UiPass constructor, so both must
// change together.
const char* const VERTEX_SOURCE = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec2 aHalfSize;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aColor;
layout(location = 5) in vec3 aShape; // radius, mode, amount
uniform mat4 uProjection;
out vec2 vLocal;
out vec2 vHalfSize;
out vec2 vUv;
out vec4 vColor;
out vec3 vShape;
void main() {
    vLocal = aLocal;
    vHalfSize = aHalfSize;
    vUv = aUv;
    vColor = aColor;
    vShape = aShape;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// Coverage from the signed distance to the rounded box, one pixel of smoothing for the edge.
const char* const FRAGMENT_SOURCE = R"(#version 330 core
in vec2 vLocal;
in vec2 vHalfSize;
in vec2 vUv;
in vec4 vColor;
in vec3 vShape;
uniform sampler2D uTexture;
uniform vec2 uScreen;
out vec4 fragColor;
void main() {
    float radius = vShape.x;
    int mode = int(vShape.y + 0.5);
    vec2 q = abs(vLocal) - vHalfSize + vec2(radius);
    float distance = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
    float coverage = clamp(0.5 - distance, 0.0, 1.0);
    vec4 color = vColor;
    if (mode == 1) {
        color *= texture(uTexture, vUv);
    } else if (mode == 2) {
        color = vec4(mix(texture(uTexture, gl_FragCoord.xy / uScreen).rgb, vColor.rgb, vColor.a), 1.0);
    } else if (mode == 3) {
        float reach = vShape.z * length(vHalfSize) * 1.02;
        coverage *= clamp(reach - length(vLocal) + 0.5, 0.0, 1.0);
    }
    fragColor = vec4(color.rgb, color.a * coverage);
}
)";

} // namespace

UiPass::UiPass() : _program(VERTEX_SOURCE, FRAGMENT_SOURCE) {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    auto attribute = [](GLuint index, GLint size, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, offsetof(Vertex, position));
    attribute(1, 2, offsetof(Vertex, local));
    attribute(2, 2, offsetof(Vertex, halfSize));
    attribute(3, 2, offsetof(Vertex, uv));
    attribute(4, 4, offsetof(Vertex, color));
    // Three floats starting at radius take in mode and amount too, so these fields must stay
    // adjacent and in this order in Vertex.
    attribute(5, 3, offsetof(Vertex, radius));
    glBindVertexArray(0);

    // Stands in as the binding for shapes without a sprite or blur; the shader does not sample it
    // for them, so they can share a batch.
    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &_whiteTexture);
    glBindTexture(GL_TEXTURE_2D, _whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    _boundTexture = _whiteTexture;
}

UiPass::~UiPass() {
    for (const auto& [sprite, texture] : _textures) {
        glDeleteTextures(1, &texture);
    }
    glDeleteTextures(1, &_whiteTexture);
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteBuffers(1, &_vertexBuffer);
}

// Looks at the first command alone, since anything drawn before the blur would already show over
// the frame behind.
bool UiPass::OpensWithCoveringBlur(const Engine::UiDrawList& list, glm::ivec2 size) {
    // A Gaussian of at least two pixels' deviation at half size hides that size's steps.
    constexpr float MIN_RADIUS = 12.f;
    constexpr float EDGE = 0.5f; // of a pixel: a rect this close to the frame's edge reaches it
    if (list.Commands().empty()) {
        return false;
    }
    const Engine::UiDrawCommand& first = list.Commands().front();
    const glm::vec2 min = first.visible.Min();
    const glm::vec2 max = first.visible.Max();
    // A rounded corner would leave some of the frame behind uncovered, so only a radius of 0
    // counts as covering. On a 1080 pixel wide frame the rect must reach from 0.5 or less to
    // 1079.5 or more.
    const bool covers = min.x <= EDGE && min.y <= EDGE && max.x >= float(size.x) - EDGE &&
                        max.y >= float(size.y) - EDGE && first.radius <= 0.f;
    return covers && first.kind == Engine::UiDrawCommand::Kind::Blur && first.amount >= MIN_RADIUS;
}

void UiPass::Draw(const Engine::UiDrawList& list, const RenderTarget& target, LabelPass& labels, glm::ivec2 behind) {
    const glm::ivec2 size = target.Size();
    _vertices.clear();
    _labels.clear();
    for (const Engine::UiDrawCommand& command : list.Commands()) {
        using Kind = Engine::UiDrawCommand::Kind;
        if (command.kind == Kind::Text) {
            // Shapes queued before this label belong under it, so they are drawn now; the label
            // itself waits to be batched with any that follow directly.
            FlushShapes(size);
            _labels.push_back({command.label, command.amount});
            continue;
        }
        FlushLabels(labels, size);
        GLuint texture = _whiteTexture;
        // The shader shows a transition within amount * 1.02 * half the rect's diagonal of its
        // centre. For a 600 by 800 rect, amount 1 reaches 510 pixels, just past the corners at
        // 500.
        Mode mode = command.kind == Kind::Transition ? TRANSITION : PLAIN;
        if (command.kind == Kind::Blur) {
            // The blur reads the target, so queued shapes must land there first. With a 540 by 960
            // frame behind in a 1080 by 1920 target, an amount of 24 becomes 24 * 960 / 1920 = 12.
            // Later blurs read the full size, where the factor is 1.
            FlushShapes(size);
            // The first blur may read a smaller frame, and blurs it in that frame's pixels.
            texture = _blur.Blur(target, behind, command.amount * float(behind.y) / float(size.y));
            behind = size;
            mode = BLURRED;
        } else if (command.sprite) {
            texture = TextureOf(*command.sprite);
            mode = TEXTURED;
        }
        // Queued vertices carry no texture of their own; they must go out before _boundTexture
        // changes, or they would be drawn with the new one.
        if (texture != _boundTexture) {
            FlushShapes(size);
            _boundTexture = texture;
        }
        AddShape(command, mode);
        if (mode == BLURRED) {
            FlushShapes(size); // the next blur overwrites the texture this one samples
        }
    }
    FlushShapes(size);
    FlushLabels(labels, size);
}

// The quad spans only the visible part, while local and uv are measured from the whole rect, so
// clipping cuts a shape without moving its corners or squeezing its sprite. For a rect from x =
// 100 to 300 visible from 150, the left edge gets local x = -50 and uv x = 0.25.
void UiPass::AddShape(const Engine::UiDrawCommand& command, Mode mode) {
    const glm::vec2 centre = command.rect.Center();
    const glm::vec2 half = command.rect.Size() * 0.5f;
    const glm::vec2 min = command.visible.Min();
    const glm::vec2 max = command.visible.Max();
    // The lower bound on the size keeps a rect of zero width or height from dividing by zero.
    auto corner = [&](glm::vec2 p) {
        // Sprites' rows run from the top; uv runs up the rect.
        const glm::vec2 uv = (p - command.rect.Min()) / glm::max(command.rect.Size(), glm::vec2(1e-6f));
        return Vertex{p,           p - centre,    half, {uv.x, 1.f - uv.y}, command.color, command.radius,
                      float(mode), command.amount};
    };
    const Vertex quad[4] = {corner(min), corner({max.x, min.y}), corner(max), corner({min.x, max.y})};
    // Two triangles share the diagonal from corner 0 to corner 2; without an index buffer those
    // corners are stored twice.
    for (const int i : {0, 1, 2, 0, 2, 3}) {
        _vertices.push_back(quad[i]);
    }
}

void UiPass::FlushShapes(glm::ivec2 size) {
    if (_vertices.empty()) {
        return;
    }
    _program.Use();
    // The origin is the lower left with y upwards, matching gl_FragCoord, which the blurred mode
    // divides by uScreen to find its texel.
    _program.Set("uProjection", glm::ortho(0.f, float(size.x), 0.f, float(size.y)));
    _program.Set("uTexture", 0);
    glUniform2f(_program.Location("uScreen"), float(size.x), float(size.y));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _boundTexture);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: a source alpha of 0.5 over
    // 1 gives 0.5 + 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_vertices.size() * sizeof(Vertex)), _vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(_vertices.size()));
    glDisable(GL_BLEND);
    _vertices.clear();
}

void UiPass::FlushLabels(LabelPass& labels, glm::ivec2 size) {
    if (!_labels.empty()) {
        labels.Draw(_labels, size);
        _labels.clear();
    }
}

// Uploads a sprite on its first use and keeps the texture until the pass is destroyed. The key is
// the sprite's address, so equal images in two sprites get two textures. The binding left behind
// does not matter to queued shapes, as FlushShapes binds its own.
GLuint UiPass::TextureOf(const Engine::Sprite& sprite) {
    if (const auto found = _textures.find(&sprite); found != _textures.end()) {
        return found->second;
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sprite.Width(), sprite.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 sprite.Pixels().data());
    // Only level 0 is uploaded, and OpenGL's default minifying filter expects mipmaps, without
    // which the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    _textures.emplace(&sprite, texture);
    return texture;
}

} // namespace Backends::SdlGl
