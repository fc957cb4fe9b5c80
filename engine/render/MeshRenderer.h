// Draws a mesh with one or more shared materials. Plain data: the headless build keeps it and
// draws nothing; the desktop backend draws every enabled renderer on an active object.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

class MeshRenderer final : public Component {
public:
    /// The first material, or null when there is none.
    std::shared_ptr<Material> GetMaterial() const { return materials.empty() ? nullptr : materials.front(); }
    /// Makes `material` the only one.
    void SetMaterial(std::shared_ptr<Material> material) { materials.assign(1, std::move(material)); }

    Mesh mesh;                                        // default a unit Cube
    std::vector<std::shared_ptr<Material>> materials; // drawn in order, one pass each; default none
};

} // namespace Engine
