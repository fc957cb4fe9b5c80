/*
 * Uploads a mesh once, in the constructor, and records its buffers and vertex layout in a vertex
 * array, so a draw needs only that array and the index count. Construction, drawing and
 * destruction all need a current GL context.
 */
#include "backends/sdl_gl/GpuMesh.h"

#include <cstddef>

namespace Backends::SdlGl {

namespace {
void Attribute(GLuint index, GLint size, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Engine::Vertex),
                          reinterpret_cast<const void*>(offset));
}
} // namespace

GpuMesh::GpuMesh(const Engine::MeshData& data) : _indexCount(static_cast<GLsizei>(data.indices.size())) {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(Engine::Vertex)), data.vertices.data(),
                 GL_STATIC_DRAW);
    // The vertex array remembers this binding, so it has to be made while that array is bound.
    // Draw relies on it: its null pointer means offset 0 in this buffer.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(uint32_t)), data.indices.data(),
                 GL_STATIC_DRAW);
    Attribute(0, 3, offsetof(Engine::Vertex, position));
    Attribute(1, 3, offsetof(Engine::Vertex, normal));
    Attribute(2, 2, offsetof(Engine::Vertex, uv));
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
}

void GpuMesh::Draw() const {
    glBindVertexArray(_vertexArray);
    glDrawElements(GL_TRIANGLES, _indexCount, GL_UNSIGNED_INT, nullptr);
}

} // namespace Backends::SdlGl
