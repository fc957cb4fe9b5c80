// The edge filter a single-sampled frame gets instead of multisampling: a fast approximate
// antialiasing pass (FXAA) that finds contrast edges by luma and blends along them, reading the
// target's drawn frame and writing its resolved one.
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
    ShaderProgram _program;
    FullScreenTriangle _triangle;
};

} // namespace Backends::SdlGl
