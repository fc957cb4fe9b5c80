#include "backends/sdl_gl/FullScreenTriangle.h"

namespace Backends::SdlGl {

// Corners (0,0), (2,0) and (0,2) in uv: the triangle's inside holds the whole 0..1 square, so no
// vertex buffer is needed.
const char* const FullScreenTriangle::VERTEX_SOURCE = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

FullScreenTriangle::FullScreenTriangle() {
    glGenVertexArrays(1, &_vertexArray);
}

FullScreenTriangle::~FullScreenTriangle() {
    glDeleteVertexArrays(1, &_vertexArray);
}

void FullScreenTriangle::Draw() const {
    glBindVertexArray(_vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace Backends::SdlGl
