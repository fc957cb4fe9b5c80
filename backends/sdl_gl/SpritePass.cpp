/*
 * Draws sprite renderers as quads whose corners come from the vertex id, so no vertex buffer
 * exists. Draw sets the blend and depth state once, then gives each active renderer its matrix,
 * colour and texture. TextureOf uploads a sprite at its first use and afterwards answers from the
 * map. The pass owns these textures until it is destroyed, and needs a current GL context for its
 * whole life.
 */
#include "backends/sdl_gl/SpritePass.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/SpriteRenderer.h"

namespace Backends::SdlGl {

namespace {

// The quad's corners from the vertex id: two triangles over -0.5..0.5.
const char* const VERTEX_SOURCE = R"(#version 330 core
uniform mat4 uModelViewProjection;
out vec2 vUv;
void main() {
    const vec2 corners[6] = vec2[](vec2(0, 0), vec2(1, 0), vec2(1, 1), vec2(0, 0), vec2(1, 1), vec2(0, 1));
    vec2 corner = corners[gl_VertexID];
    vUv = vec2(corner.x, 1.0 - corner.y);
    gl_Position = uModelViewProjection * vec4(corner - 0.5, 0.0, 1.0);
}
)";

const char* const FRAGMENT_SOURCE = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * uColor;
}
)";

GLuint Upload(int width, int height, const void* pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // GL's default minifying filter expects mipmaps; none are uploaded, so without this line the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

} // namespace

SpritePass::SpritePass() : _program(VERTEX_SOURCE, FRAGMENT_SOURCE) {
    // Holds no attributes, but a core profile refuses to draw without a vertex array bound.
    glGenVertexArrays(1, &_vertexArray);
    const unsigned char white[4] = {255, 255, 255, 255};
    // White times uColor is uColor, so one shader also serves renderers without a sprite.
    _whiteTexture = Upload(1, 1, white);
}

SpritePass::~SpritePass() {
    for (const auto& [sprite, texture] : _textures) {
        glDeleteTextures(1, &texture);
    }
    glDeleteTextures(1, &_whiteTexture);
    glDeleteVertexArrays(1, &_vertexArray);
}

void SpritePass::Draw(Engine::Runtime& runtime, const Engine::CameraView& camera) {
    const auto renderers = runtime.FindObjectsOfType<Engine::SpriteRenderer>();
    if (renderers.empty()) {
        return;
    }
    _program.Use();
    _program.Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    // Sprites are tested against the scene's depth but leave it untouched, so one sprite's
    // transparent parts cannot hide another.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor so that an opaque target stays opaque: 0.5 over 1 gives 0.5
    // + 1 * 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(_vertexArray);
    for (const Engine::SpriteRenderer* renderer : renderers) {
        if (!renderer->IsActiveAndEnabled()) {
            continue;
        }
        // The size is applied before the object's own transform: a width of 2 stretches the quad's
        // -0.5..0.5 to -1..1 in local space.
        const glm::mat4 model = glm::scale(renderer->GetTransform().LocalToWorldMatrix(),
                                           glm::vec3(renderer->size.x, renderer->size.y, 1.f));
        _program.Set("uModelViewProjection", camera.viewProjection * model);
        _program.Set("uColor", renderer->color);
        glBindTexture(GL_TEXTURE_2D, TextureOf(renderer->sprite.get()));
        glDrawArrays(GL_TRIANGLES, 0, 6);
    }
    // Depth writes must be back on for later passes, and because a depth clear obeys this mask
    // too.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

GLuint SpritePass::TextureOf(const Engine::Sprite* sprite) {
    if (!sprite) {
        return _whiteTexture;
    }
    if (const auto found = _textures.find(sprite); found != _textures.end()) {
        return found->second;
    }
    // The first pixel row lands at v = 0, which the vertex shader places at the quad's top edge.
    const GLuint texture = Upload(sprite->Width(), sprite->Height(), sprite->Pixels().data());
    _textures.emplace(sprite, texture);
    return texture;
}

} // namespace Backends::SdlGl
