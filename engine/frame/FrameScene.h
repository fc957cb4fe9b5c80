// What one frame draws, gathered from the runtime's scenes by walking their hierarchies depth
// first (the active scene, then the objects kept across loads): enabled mesh renderers, lights
// and particle systems on active objects, and labels on UI objects outside canvases (the UI pass
// draws those on canvases) with the product of the alphas of the canvas groups above them. Labels
// keep the walk's order, which is their drawing order. A renderer keeps one FrameScene and
// refills it every frame, so the lists keep their room and a steady frame allocates nothing.
#pragma once

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Label.h"

namespace Engine {

struct FrameScene {
    struct LabelItem {
        const Label* label = nullptr;
        float alpha = 1.f; // canvas groups' alphas multiplied
    };

    static FrameScene Collect(Runtime& runtime);
    /// Empties the lists (keeping their capacity) and gathers the runtime's frame into them.
    void Refill(Runtime& runtime);

    std::vector<const MeshRenderer*> renderers;
    std::vector<const Light*> lights;
    std::vector<const ParticleSystem*> particles;
    std::vector<LabelItem> labels;

private:
    void Visit(const SceneObject& object, float alpha, bool onCanvas);
};

} // namespace Engine
