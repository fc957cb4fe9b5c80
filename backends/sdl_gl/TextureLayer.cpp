/*
 * Owns one texture and framebuffer pair, which Make replaces and the destructor releases.
 */
#include "backends/sdl_gl/TextureLayer.h"

#include "backends/sdl_gl/ColorTexture.h"

namespace Backends::SdlGl {

TextureLayer::~TextureLayer() {
    Drop();
}

void TextureLayer::Make(glm::ivec2 size) {
    Drop();
    _size = size;
    _texture = MakeColorTexture(size);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
}

void TextureLayer::Drop() {
    // OpenGL ignores the name 0 here, so dropping an empty layer, as the first Make does, deletes
    // nothing.
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_texture);
    _framebuffer = _texture = 0;
    _size = {0, 0};
}

} // namespace Backends::SdlGl
