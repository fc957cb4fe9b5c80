// Draws the frame's mesh renderers with one lit shader: every material is one pass, opaque passes
// first in scene order, then transparent passes from the farthest to the nearest. Lights come from
// the scene's Light components (a default sun from above when there are none), ambient light and
// fog from RenderSettings.
//
// World space is left-handed and the camera's matrices keep it so, which mirrors the winding of
// triangles on screen: geometry whose (b - a) x (c - a) points outward appears clockwise, so
// clockwise is the front face here (and counter-clockwise under a mirroring scale).
#pragma once

#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/frame/FrameScene.h"
#include "engine/render/CameraView.h"
#include "engine/render/SurfaceStyle.h"

#include "backends/sdl_gl/MeshCache.h"
#include "backends/sdl_gl/ShaderProgram.h"

namespace Backends::SdlGl {

class ScenePass {
public:
    static constexpr int MAX_LIGHTS = 8;

    ScenePass();

    void Draw(const Engine::FrameScene& scene, const Engine::CameraView& camera, MeshCache& meshes);

private:
    struct Pass {
        const Engine::MeshRenderer* renderer;
        Engine::SurfaceStyle style;
        glm::mat4 model;
        float distance;
    };

    void SetFrameUniforms(const Engine::FrameScene& scene, const Engine::CameraView& camera);
    void SetLights(const Engine::FrameScene& scene);
    void DrawPass(const Pass& pass, MeshCache& meshes);

    ShaderProgram _program;
    std::vector<Pass> _transparent;
};

} // namespace Backends::SdlGl
