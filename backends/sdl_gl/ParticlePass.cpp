/*
 * Gathers the particles of all the scene's systems into one list, expands each into a
 * camera-facing square of two triangles, and draws them in a single blended call. Both lists are
 * members that are cleared and refilled on each draw, so their memory is reused between frames.
 * BuildBillboards reads the particle list, so it has to run after the gathering.
 */
#include "backends/sdl_gl/ParticlePass.h"

#include <cstddef>

#include "engine/core/SceneObject.h"

namespace Backends::SdlGl {

namespace {

const char* const VERTEX_SOURCE = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vCorner = aCorner;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const FRAGMENT_SOURCE = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float edge = smoothstep(1.0, 0.55, length(vCorner));
    fragColor = vec4(vColor.rgb, vColor.a * edge);
}
)";

} // namespace

ParticlePass::ParticlePass() : _program(VERTEX_SOURCE, FRAGMENT_SOURCE) {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    auto attribute = [](GLuint index, GLint size, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(BillboardVertex),
                              reinterpret_cast<const void*>(offset));
    };
    // These locations and sizes must match the inputs declared in the vertex shader.
    attribute(0, 3, offsetof(BillboardVertex, position));
    attribute(1, 2, offsetof(BillboardVertex, corner));
    attribute(2, 4, offsetof(BillboardVertex, color));
    glBindVertexArray(0);
}

ParticlePass::~ParticlePass() {
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteBuffers(1, &_vertexBuffer);
}

void ParticlePass::Draw(const Engine::FrameScene& scene, const Engine::CameraView& camera) {
    _particles.clear();
    for (const Engine::ParticleSystem* system : scene.particles) {
        Engine::ParticleLayout::Compute(*system, system->GetTransform().GetPosition(), _particles);
    }
    if (_particles.empty()) {
        return;
    }
    BuildBillboards(camera);
    _program.Use();
    _program.Set("uViewProjection", camera.viewProjection);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Particles are still tested against the scene's depth, so nearer surfaces hide them, but they
    // write none: otherwise the transparent rim of one square could cut out particles drawn later
    // behind it.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_vertices.size() * sizeof(BillboardVertex)), _vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(_vertices.size()));
    // Writing is turned back on because depth clears obey this mask too.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void ParticlePass::BuildBillboards(const Engine::CameraView& camera) {
    // The camera's right and up axes in world space: the first two rows of its view rotation.
    const glm::vec3 right(camera.view[0][0], camera.view[1][0], camera.view[2][0]);
    // glm indexes the column first, so a fixed second index of 1 reads along the second row.
    const glm::vec3 up(camera.view[0][1], camera.view[1][1], camera.view[2][1]);
    static constexpr glm::vec2 CORNERS[6] = {{-1.f, -1.f}, {-1.f, 1.f}, {1.f, 1.f},
                                             {-1.f, -1.f}, {1.f, 1.f},  {1.f, -1.f}};
    _vertices.clear();
    for (const Engine::Particle& particle : _particles) {
        // Corners run from -1 to 1, so they are scaled by half the size: a particle of size 0.4
        // has its corner (1, -1) moved 0.2 right and 0.2 down, making a square 0.4 wide.
        const float half = particle.size * 0.5f;
        for (const glm::vec2 corner : CORNERS) {
            _vertices.push_back(
                {particle.position + (right * corner.x + up * corner.y) * half, corner, particle.color});
        }
    }
}

} // namespace Backends::SdlGl
