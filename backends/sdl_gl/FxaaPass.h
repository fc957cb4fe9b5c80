// The edge filter a single-sampled frame gets instead of multisampling: fast approximate
// antialiasing (FXAA) that finds contrast edges by luma and blends along them, reading the
// target's drawn frame and writing its resolved one, which starts as a plain copy of the drawn
// frame. A marking pass finds the pixels on edges and an edge pass filters those alone, so that
// the filter's taps are paid only near edges; the marks go in the target's depth buffer.
//
// The marking pass runs only where something was drawn over the background, and next to it. The
// background (the sky, or the clear colour) leaves BACKGROUND_ALPHA in the drawn frame's alpha,
// and whatever is drawn over it raises the alpha, blended or not, writing depth or not (opaque
// surfaces, transparent ones, sprites, particles, labels, the UI). A small map of the alpha gives
// each row of pixels the span that holds all of that and the pixels around it, and the marking
// pass covers the spans. The background's own pixels hold no edge: it is one colour or a smooth
// gradient, its pixels at a drawn shape's border are in the span, and so an edge is smoothed on
// both of its sides, as with a marking pass over the whole frame.
#pragma once

#include <epoxy/gl.h>

#include "backends/sdl_gl/FullScreenTriangle.h"
#include "backends/sdl_gl/RenderTarget.h"
#include "backends/sdl_gl/ShaderProgram.h"
#include "backends/sdl_gl/TextureLayer.h"

namespace Backends::SdlGl {

class FxaaPass {
public:
    /// The alpha the background leaves in a frame for this filter, which tells it by that from
    /// what was drawn over it.
    static constexpr float BACKGROUND_ALPHA = 0.f;

    FxaaPass();
    ~FxaaPass();
    FxaaPass(const FxaaPass&) = delete;
    FxaaPass& operator=(const FxaaPass&) = delete;

    /// Filters the single-sampled `target`'s drawn frame into its resolved frame.
    void Apply(RenderTarget& target);

private:
    /// Fills the span map from the drawn frame and binds it to the second texture unit.
    void MapSpans(const RenderTarget& target);
    /// Draws the full-screen triangle with the program in use into `layer`, reading `source`.
    void DrawInto(const TextureLayer& layer, GLuint source);

    ShaderProgram _cells;
    ShaderProgram _spans;
    ShaderProgram _mark;
    ShaderProgram _edge;
    FullScreenTriangle _triangle;
    GLuint _emptyVertexArray = 0;
    TextureLayer _cellMap; // per cell of pixels: whether anything was drawn over the background
    TextureLayer _spanMap; // per row of pixels: the span of cells the marking pass covers
};

} // namespace Backends::SdlGl
