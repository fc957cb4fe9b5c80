// The edge filter a single-sampled frame gets instead of multisampling: fast approximate
// antialiasing (FXAA) that finds contrast edges by luma and blends along them, reading the
// target's drawn frame and writing its resolved one. It runs as two passes over the screen, one
// that copies every pixel and marks those on edges, one that filters the marked ones, so that
// the filter's taps are paid only near edges; the marks go in the target's depth buffer.
#pragma once

#include "backends/sdl_gl/FullScreenTriangle.h"
#include "backends/sdl_gl/RenderTarget.h"
#include "backends/sdl_gl/ShaderProgram.h"

namespace Backends::SdlGl {

class FxaaPass {
public:
    FxaaPass();

    /// Filters the single-sampled `target`'s drawn frame into its resolved frame.
    void Apply(const RenderTarget& target);

private:
    ShaderProgram _flat;
    ShaderProgram _edge;
    FullScreenTriangle _triangle;
};

} // namespace Backends::SdlGl
