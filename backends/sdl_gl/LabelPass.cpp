/*
 * Turns labels into coloured glyph quads and draws them all in one call. Draw empties the shared
 * vertex list, AddLabel sizes and places each label's cached text block, and AddQuads appends its
 * triangles; the list is then uploaded and drawn with the font atlas. Vertex order is paint order,
 * since depth testing is off. Vertices are in pixels with y running up, which the projection maps
 * to the viewport.
 */
#include "backends/sdl_gl/LabelPass.h"

#include <cstddef>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/RectTransform.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RichText.h"

namespace Backends::SdlGl {

namespace {

const char* const VERTEX_SOURCE = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// The atlas has a single channel, read here as glyph coverage: it scales the alpha, while the
// colour comes from the vertices alone.
const char* const FRAGMENT_SOURCE = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
    fragColor = vec4(vColor.rgb, vColor.a * texture(uAtlas, vUv).r);
}
)";

} // namespace

LabelPass::LabelPass(std::unique_ptr<FontAtlas> font)
    : _font(std::move(font)), _program(VERTEX_SOURCE, FRAGMENT_SOURCE) {
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    // Bitmap rows follow each other without padding. Under GL's default alignment of 4, rows whose
    // width is not a multiple of 4 would be read askew.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, FontAtlas::ATLAS_SIZE, FontAtlas::ATLAS_SIZE, 0, GL_RED, GL_UNSIGNED_BYTE,
                 _font->Bitmap().data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    auto attribute = [](GLuint index, GLint size, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(TextVertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, offsetof(TextVertex, position));
    attribute(1, 2, offsetof(TextVertex, uv));
    attribute(2, 4, offsetof(TextVertex, color));
    glBindVertexArray(0);
}

LabelPass::~LabelPass() {
    glDeleteTextures(1, &_texture);
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteBuffers(1, &_vertexBuffer);
}

void LabelPass::Draw(const std::vector<Engine::FrameScene::LabelItem>& labels, glm::ivec2 screenSize) {
    _vertices.clear();
    for (const Engine::FrameScene::LabelItem& item : labels) {
        AddLabel(item);
    }
    if (_vertices.empty()) {
        return;
    }
    _program.Use();
    _program.Set("uProjection", glm::ortho(0.f, float(screenSize.x), 0.f, float(screenSize.y)));
    _program.Set("uAtlas", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque frame stays opaque: text at alpha 0.5 over 1
    // gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_vertices.size() * sizeof(TextVertex)), _vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(_vertices.size()));
    glDisable(GL_BLEND);
}

void LabelPass::AddLabel(const Engine::FrameScene::LabelItem& item) {
    const Engine::Label& label = *item.label;
    const Engine::RectTransform& rect = *label.GetSceneObject().GetRectTransform();
    if (item.alpha <= 0.f || label.GetText().empty()) {
        return;
    }
    const Engine::Rect world = rect.GetWorldRect();
    const Engine::Rect local = rect.GetRect();
    // The ratio of world to local height is the scale inherited from the ancestors: 60 over 40
    // gives 1.5, so a font size of 20 becomes 30 pixels. A rect without height keeps the scale at
    // 1.
    const float scale = local.height > 0.f ? world.height / local.height : 1.f;
    const float pixelSize = label.GetFontSize() * scale;
    if (pixelSize <= 0.f) {
        return;
    }
    const Engine::TextBlock& block =
        _layouts.Get(&label, label.GetText(), label.GetColor(), pixelSize, world.width, *_font);
    // Centred in the rect; screen y runs up while the block's runs down.
    const glm::vec2 topLeft(world.Center().x - block.size.x * 0.5f, world.Center().y + block.size.y * 0.5f);
    const glm::vec2 shadow = glm::vec2(1.f, -1.f) * (SHADOW_OFFSET * pixelSize);
    // The shadow's quads go in before the text's, so the text covers them.
    if (label.HasShadow()) {
        AddQuads(block, topLeft + shadow, item.alpha, &SHADOW_COLOR);
    }
    AddQuads(block, topLeft, item.alpha, nullptr);
}

void LabelPass::AddQuads(const Engine::TextBlock& block, glm::vec2 topLeft, float alpha, const Engine::Color* tint) {
    for (const Engine::GlyphQuad& quad : block.quads) {
        // A tint replaces the glyph's colour but keeps its transparency: a shadow alpha of 0.35
        // under a glyph at 0.5 gives 0.175, which the label's own alpha then fades further.
        Engine::Color color = tint ? tint->WithAlpha(tint->a * quad.color.a) : quad.color;
        color.a *= alpha;
        // Quad y counts down from the block's top, hence the subtraction: with the top at 100, a
        // quad from 10 to 30 spans 90 down to 70.
        const glm::vec2 a(topLeft.x + quad.min.x, topLeft.y - quad.min.y);
        const glm::vec2 b(topLeft.x + quad.max.x, topLeft.y - quad.max.y);
        const TextVertex corners[4] = {{a, quad.uvMin, color},
                                       {{b.x, a.y}, {quad.uvMax.x, quad.uvMin.y}, color},
                                       {b, quad.uvMax, color},
                                       {{a.x, b.y}, {quad.uvMin.x, quad.uvMax.y}, color}};
        // Two triangles that share the diagonal from a to b.
        for (const int i : {0, 1, 2, 0, 2, 3}) {
            _vertices.push_back(corners[i]);
        }
    }
}

} // namespace Backends::SdlGl
