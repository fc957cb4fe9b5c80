// Blurs what the frame holds so far, for UI images with a blur material: the frame (a multisampled
// one resolved into a copy first) is shrunk to half size and blurred with a separable Gaussian
// there (horizontal, then vertical), leaving a texture the UI pass samples in screen space.
#pragma once

#include <epoxy/gl.h>
#include <glm/vec2.hpp>

#include "backends/sdl_gl/FullScreenTriangle.h"
#include "backends/sdl_gl/RenderTarget.h"
#include "backends/sdl_gl/ShaderProgram.h"

namespace Backends::SdlGl {

class BlurPass {
public:
    BlurPass();
    ~BlurPass();
    BlurPass(const BlurPass&) = delete;
    BlurPass& operator=(const BlurPass&) = delete;

    /// Blurs the target's current frame by `radius` pixels and binds the target again for
    /// drawing; returns the blurred texture (half the target's size, linear filtering).
    GLuint Blur(const RenderTarget& target, float radius);

private:
    struct Layer {
        GLuint framebuffer = 0;
        GLuint texture = 0;
    };

    /// Makes the half-size layers for frames of `size`, and the full-size copy when `grab`.
    void Resize(glm::ivec2 size, bool grab);
    void Release();
    void Pass(GLuint from, const Layer& to, glm::vec2 step, glm::ivec2 size);

    ShaderProgram _program;
    FullScreenTriangle _triangle;
    glm::ivec2 _size{0};
    Layer _grab; // the resolved copy of a multisampled frame
    Layer _horizontal;
    Layer _vertical;
};

} // namespace Backends::SdlGl
