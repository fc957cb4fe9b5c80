// The frame the renderer draws into: a colour and depth framebuffer of the drawable's size,
// multisampled or (with 0 samples) single-sampled with its colour in a texture an edge filter can
// read, resolved into a plain colour buffer that is shown on the window and read back for
// screenshots. Drawing off the window's own framebuffer keeps depth and antialiasing the same on
// every video driver, the offscreen one included. Single-sampled, the resolved frame shares the
// drawn frame's depth buffer, which the edge filter reuses once the scene is drawn.
#pragma once

#include <epoxy/gl.h>
#include <glm/vec2.hpp>

#include "engine/render/RgbaImage.h"

namespace Backends::SdlGl {

class RenderTarget {
public:
    explicit RenderTarget(int samples) : _samples(samples) {}
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    /// Binds the drawing framebuffer, (re)creating it at `size`.
    void Begin(glm::ivec2 size);
    /// Binds the drawing framebuffer again, at its size, after passes that drew elsewhere.
    void Bind() const;
    /// Resolves the samples into the plain colour buffer (a plain copy when single-sampled).
    void Resolve();
    /// Copies the resolved frame onto the window's framebuffer.
    void BlitToWindow() const;
    Engine::RgbaImage ReadPixels() const;
    /// The framebuffer being drawn into, for passes that read back what is drawn.
    GLuint DrawFramebuffer() const { return _drawFramebuffer; }
    /// The single-sampled drawn frame as a texture; 0 when multisampled.
    GLuint DrawTexture() const { return _drawTexture; }
    /// The plain colour framebuffer the frame is resolved into (with the drawing depth buffer
    /// when single-sampled).
    GLuint ResolveFramebuffer() const { return _resolveFramebuffer; }
    int Samples() const { return _samples; }
    glm::ivec2 Size() const { return _size; }

private:
    void Create(glm::ivec2 size);
    void Release();

    int _samples;
    glm::ivec2 _size{0};
    GLuint _drawFramebuffer = 0;
    GLuint _drawColor = 0;   // multisampled colour renderbuffer
    GLuint _drawTexture = 0; // single-sampled colour texture
    GLuint _drawDepth = 0;
    GLuint _resolveFramebuffer = 0;
    GLuint _resolveColor = 0;
};

} // namespace Backends::SdlGl
