// Builds the geometry of the engine's built-in shapes from their descriptors. Every shape fits
// the unit box centred on the origin, as the descriptors promise.
#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/MeshData.h"

namespace Engine {

class MeshBuilder {
public:
    static MeshData Build(const Mesh& mesh);

    static MeshData Cube();
    static MeshData RoundedCube(float roundness);
    static MeshData Sphere(int segments);
    static MeshData Quad();
    static MeshData Star(int points, float innerRadius);
    static MeshData Capsule(int segments);
    static MeshData Cylinder(int segments);

    /// Bevel steps of a rounded cube's edges.
    static constexpr int BEVEL_STEPS = 3;
    static constexpr int MIN_SEGMENTS = 3;
};

} // namespace Engine
