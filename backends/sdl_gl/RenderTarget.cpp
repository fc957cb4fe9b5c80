/*
 * Owns two framebuffers of one size: one the scene is drawn into and one holding the finished
 * picture. Begin recreates both when the size changes and binds the first; after drawing, Resolve
 * or an outside pass fills the second, which BlitToWindow and ReadPixels then read. The sample
 * count, fixed at construction, decides whether the drawn colour is a renderbuffer or a texture.
 */
#include "backends/sdl_gl/RenderTarget.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include "backends/sdl_gl/ColorTexture.h"

namespace Backends::SdlGl {

namespace {

// Zero samples gives ordinary single-sampled storage, so one call serves both kinds.
GLuint MakeRenderbuffer(GLenum format, int samples, glm::ivec2 size) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    return buffer;
}

// Checks whichever framebuffer is bound, so it must follow the attachments and come before the
// next bind.
void CheckComplete(const char* which) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(std::string("the ") + which + " framebuffer is incomplete");
    }
}

} // namespace

RenderTarget::~RenderTarget() {
    Release();
}

void RenderTarget::Begin(glm::ivec2 size) {
    // The size starts at zero, so the first Begin with a real size creates everything here.
    if (size != _size) {
        Release();
        Create(size);
    }
    Bind();
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _drawFramebuffer);
    glViewport(0, 0, _size.x, _size.y);
}

void RenderTarget::Create(glm::ivec2 size) {
    _size = size;
    glGenFramebuffers(1, &_drawFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _drawFramebuffer);
    if (_samples > 0) {
        _drawColor = MakeRenderbuffer(GL_RGBA8, _samples, size);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _drawColor);
    } else {
        _drawTexture = MakeColorTexture(size);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _drawTexture, 0);
    }
    _drawDepth = MakeRenderbuffer(GL_DEPTH_COMPONENT24, _samples, size);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _drawDepth);
    CheckComplete("drawing");

    glGenFramebuffers(1, &_resolveFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _resolveFramebuffer);
    _resolveColor = MakeRenderbuffer(GL_RGBA8, 0, size);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _resolveColor);
    // Attachments of one framebuffer must agree in sample count, so the depth buffer can be shared
    // only when the drawn frame is single-sampled too.
    if (_samples == 0) {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _drawDepth);
    }
    CheckComplete("resolve");
}

void RenderTarget::Release() {
    // GL ignores the name 0 in deletions, so this also works before anything was created and for
    // the colour attachment the chosen mode leaves unused.
    glDeleteFramebuffers(1, &_drawFramebuffer);
    glDeleteFramebuffers(1, &_resolveFramebuffer);
    glDeleteRenderbuffers(1, &_drawColor);
    glDeleteTextures(1, &_drawTexture);
    glDeleteRenderbuffers(1, &_drawDepth);
    glDeleteRenderbuffers(1, &_resolveColor);
    _drawFramebuffer = _resolveFramebuffer = _drawColor = _drawTexture = _drawDepth = _resolveColor = 0;
    _size = {0, 0};
}

void RenderTarget::Resolve() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _drawFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolveFramebuffer);
    // A multisampled source requires equal rectangles, so the frame is copied one to one. The
    // scissor test clips blits as well, so it should be off by now.
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTarget::BlitToWindow() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolveFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Engine::RgbaImage RenderTarget::ReadPixels() const {
    Engine::RgbaImage image;
    image.width = _size.x;
    image.height = _size.y;
    image.pixels.resize(size_t(_size.x) * size_t(_size.y) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolveFramebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL rows run from the bottom; pictures run from the top.
    const size_t row = size_t(_size.x) * 4;
    std::vector<uint8_t> swap(row);
    // Swaps rows from the outside in. With a height of 5, rows 0 and 4 and rows 1 and 3 change
    // places, and the middle row stays.
    for (int y = 0; y < _size.y / 2; ++y) {
        uint8_t* top = image.pixels.data() + size_t(y) * row;
        uint8_t* bottom = image.pixels.data() + size_t(_size.y - 1 - y) * row;
        std::memcpy(swap.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, swap.data(), row);
    }
    return image;
}

} // namespace Backends::SdlGl
