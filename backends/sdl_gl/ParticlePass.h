// Draws the frame's playing particle systems as soft round billboards facing the camera,
// blended over the scene after the transparent surfaces, without writing depth.
#pragma once

#include <vector>

#include <epoxy/gl.h>

#include "engine/frame/FrameScene.h"
#include "engine/render/CameraView.h"
#include "engine/render/ParticleLayout.h"

#include "backends/sdl_gl/ShaderProgram.h"

namespace Backends::SdlGl {

class ParticlePass {
public:
    ParticlePass();
    ~ParticlePass();
    ParticlePass(const ParticlePass&) = delete;
    ParticlePass& operator=(const ParticlePass&) = delete;

    void Draw(const Engine::FrameScene& scene, const Engine::CameraView& camera);

private:
    struct BillboardVertex {
        glm::vec3 position;
        glm::vec2 corner;
        Engine::Color color;
    };

    void BuildBillboards(const Engine::CameraView& camera);

    ShaderProgram _program;
    GLuint _vertexArray = 0;
    GLuint _vertexBuffer = 0;
    std::vector<Engine::Particle> _particles;
    std::vector<BillboardVertex> _vertices;
};

} // namespace Backends::SdlGl
