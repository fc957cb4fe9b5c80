// Draws the frame's mesh renderers with one lit shader, compiled on first use for each surface
// kind (stripes or not, lit or not, the fog mode) and number of lights of each kind: every
// material is one pass, opaque passes first from the nearest to the farthest, then (after
// whatever the renderer draws behind them, the sky) transparent passes from the farthest to the
// nearest. Lights come from the scene's Light components (a default sun from above when there
// are none), ambient light and fog from RenderSettings.
//
// World space is left-handed and the camera's matrices keep it so, which mirrors the winding of
// triangles on screen: geometry whose (b - a) x (c - a) points outward appears clockwise, so
// clockwise is the front face here (and counter-clockwise under a mirroring scale).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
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

    /// Draws the opaque passes and keeps the transparent ones for DrawTransparent.
    void DrawOpaque(const Engine::FrameScene& scene, const Engine::CameraView& camera, MeshCache& meshes);
    /// Draws the transparent passes the last DrawOpaque kept, the farthest first.
    void DrawTransparent(MeshCache& meshes);

private:
    struct Pass {
        const Engine::MeshRenderer* renderer;
        Engine::SurfaceStyle style;
        glm::mat4 model;
        float distance;
    };

    /// What every variant gets once per frame, gathered before the first draw.
    struct FrameUniforms {
        glm::mat4 viewProjection{1.f};
        glm::vec3 cameraPosition{0.f};
        glm::vec3 ambient{0.f};
        int fogMode = -1; // -1 off, else the FogMode's index
        glm::vec3 fogColor{0.f};
        glm::vec3 fogParams{0.f};
        int directionalCount = 0;
        int lightCount = 0;
        glm::vec4 vectors[MAX_LIGHTS];
        glm::vec4 colors[MAX_LIGHTS];
    };

    /// What a shader variant is compiled for.
    struct VariantKey {
        bool path;
        bool lit;
        int fog;         // -1 off, else the FogMode's index
        int directional; // directional lights (0 when unlit)
        int point;       // point lights (0 when unlit)

        uint32_t Packed() const;
        std::string FragmentSource() const;
    };

    /// One compiled shader variant and the frame whose uniforms it holds.
    struct Variant {
        uint32_t key;
        std::unique_ptr<ShaderProgram> program;
        uint64_t frame = 0;
    };

    void CollectFrameUniforms(const Engine::FrameScene& scene, const Engine::CameraView& camera);
    void CollectLights(const Engine::FrameScene& scene);
    /// The variant for `style` under this frame's fog, bound and holding this frame's uniforms.
    ShaderProgram& Use(const Engine::SurfaceStyle& style);
    void SetFrameUniforms(ShaderProgram& program) const;
    void DrawPass(const Pass& pass, MeshCache& meshes);
    /// Indices into `passes` from the nearest to the farthest (or the reverse), equal distances
    /// in list order.
    const std::vector<uint32_t>& SortedByDistance(const std::vector<Pass>& passes, bool nearestFirst);

    std::vector<Variant> _variants; // the few a scene uses, built on first use
    FrameUniforms _uniforms;
    uint64_t _frame = 0;
    const ShaderProgram* _current = nullptr;
    std::vector<Pass> _opaque;
    std::vector<Pass> _transparent;
    /// The drawing order SortedByDistance last gave, reused frame after frame.
    std::vector<uint32_t> _order;
};

} // namespace Backends::SdlGl
