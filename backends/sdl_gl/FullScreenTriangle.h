// One triangle that covers the viewport, made from the vertex id alone, for the passes that run a
// fragment shader over every pixel of a frame (blur, edge filter). Its vertex shader hands the
// fragment shader `vUv`, 0..1 across the viewport.
#pragma once

#include <epoxy/gl.h>

namespace Backends::SdlGl {

class FullScreenTriangle {
public:
    /// The vertex shader every full-screen program links with.
    static const char* const VERTEX_SOURCE;

    FullScreenTriangle();
    ~FullScreenTriangle();
    FullScreenTriangle(const FullScreenTriangle&) = delete;
    FullScreenTriangle& operator=(const FullScreenTriangle&) = delete;

    /// Draws the triangle with the program in use.
    void Draw() const;

private:
    GLuint _vertexArray = 0;
};

} // namespace Backends::SdlGl
