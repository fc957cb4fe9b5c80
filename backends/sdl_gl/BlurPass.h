// Blurs what the frame holds so far, for UI images with a blur material. The frame (a multisampled
// one resolved into a copy first) is shrunk by a box filter to a half or a quarter of its
// size, as far as the blur is wide enough to hide the shrinking, and blurred there with a
// separable Gaussian (horizontal, then vertical) whose taps fall between texel pairs, so that one
// linearly filtered read weighs two texels. The UI pass samples the result in screen space, and
// linear filtering stretches it back over the frame.
#pragma once

#include <array>
#include <memory>

#include <epoxy/gl.h>
#include <glm/vec2.hpp>

#include "backends/sdl_gl/FullScreenTriangle.h"
#include "backends/sdl_gl/RenderTarget.h"
#include "backends/sdl_gl/ShaderProgram.h"

namespace Backends::SdlGl {

class BlurPass {
public:
    /// Most tap pairs either side of the centre of one Gaussian pass.
    static constexpr int MAX_PAIRS = 12;

    BlurPass();
    ~BlurPass();
    BlurPass(const BlurPass&) = delete;
    BlurPass& operator=(const BlurPass&) = delete;

    /// Blurs the frame in the lower left `area` pixels of the target (all of it, or a smaller
    /// frame drawn there) by `radius` of that frame's pixels (three standard deviations of the
    /// Gaussian) and binds the target again for drawing; returns the blurred texture (a
    /// fraction of the frame's size, linear filtering), valid until the next call.
    GLuint Blur(const RenderTarget& target, glm::ivec2 area, float radius);

private:
    struct Layer {
        GLuint framebuffer = 0;
        GLuint texture = 0;
    };
    /// One pass's taps: the centre's weight, then (offset in texels, weight) of each pair.
    struct Kernel {
        float centre = 1.f;
        int pairs = 0;
        std::array<glm::vec2, MAX_PAIRS> taps{};
    };

    /// How many times smaller the blur runs for a Gaussian of `sigma` frame pixels.
    static int ShrinkFor(float sigma);
    /// The taps of a Gaussian of `sigma` texels.
    static Kernel KernelFor(float sigma);
    /// Box-filters the frame in the lower left `area` pixels of `source`, a texture of `size`
    /// pixels, into `_ping`.
    void Shrink(GLuint source, glm::ivec2 size, glm::ivec2 area);
    /// The Gaussian pass's program for kernels of `pairs` tap pairs, compiled on first use.
    ShaderProgram& GaussFor(int pairs);
    static void MakeLayer(Layer& layer, glm::ivec2 size);
    static void DropLayer(Layer& layer);
    /// Makes the layers for frames of `size` shrunk `shrink` times.
    void Resize(glm::ivec2 size, int shrink);
    void Release();
    void Pass(GLuint from, const Layer& to, glm::vec2 step, const Kernel& kernel);

    ShaderProgram _shrink;
    std::array<std::unique_ptr<ShaderProgram>, MAX_PAIRS + 1> _gauss; // by the pairs they read
    FullScreenTriangle _triangle;
    glm::ivec2 _size{0};  // of the frames the layers are made for
    glm::ivec2 _small{0}; // of the layers
    int _factor = 0;
    glm::ivec2 _grabSize{0};
    Layer _grab; // the resolved copy of a multisampled frame
    Layer _ping; // the shrunk frame, then the blurred one
    Layer _pong; // blurred across
};

} // namespace Backends::SdlGl
