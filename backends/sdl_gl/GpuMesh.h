// Geometry uploaded to the GPU: a vertex array with its vertex and index buffers, drawn as
// indexed triangles. Attribute 0 is the position, 1 the normal, 2 the face coordinate.
#pragma once

#include <epoxy/gl.h>

#include "engine/render/MeshData.h"

namespace Backends::SdlGl {

class GpuMesh {
public:
    explicit GpuMesh(const Engine::MeshData& data);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    void Draw() const;

private:
    GLuint _vertexArray = 0;
    GLuint _vertexBuffer = 0;
    GLuint _indexBuffer = 0;
    GLsizei _indexCount = 0;
};

} // namespace Backends::SdlGl
