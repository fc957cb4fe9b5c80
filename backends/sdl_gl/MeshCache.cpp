/*
 * Finds a descriptor's mesh by linear search, or builds and keeps it; returned references stay
 * valid as the list grows.
 */
#include "backends/sdl_gl/MeshCache.h"

#include "engine/render/MeshBuilder.h"

namespace Backends::SdlGl {

const GpuMesh& MeshCache::Get(const Engine::Mesh& mesh) {
    for (const auto& [known, gpu] : _meshes) {
        if (known == mesh) {
            return *gpu;
        }
    }
    _meshes.emplace_back(mesh, std::make_unique<GpuMesh>(Engine::MeshBuilder::Build(mesh)));
    return *_meshes.back().second;
}

} // namespace Backends::SdlGl
