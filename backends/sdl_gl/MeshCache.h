// The GPU geometry of every mesh descriptor drawn so far, built on first use. Scenes use a
// handful of distinct descriptors, so a short list searched by value is enough.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/render/Mesh.h"

#include "backends/sdl_gl/GpuMesh.h"

namespace Backends::SdlGl {

class MeshCache {
public:
    const GpuMesh& Get(const Engine::Mesh& mesh);

private:
    std::vector<std::pair<Engine::Mesh, std::unique_ptr<GpuMesh>>> _meshes;
};

} // namespace Backends::SdlGl
