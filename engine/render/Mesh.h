// Which shape a renderer draws: a small descriptor of a built-in low-poly shape rather than
// vertex data. Every shape fits a unit box centred on the object's origin; the backend builds
// and caches the geometry from these fields.
#pragma once

namespace Engine {

enum class MeshShape {
    Cube,        // sharp-edged unit cube
    RoundedCube, // unit cube with bevelled edges (`roundness`)
    Sphere,      // unit-diameter sphere
    Quad,        // unit square in the local x-y plane, facing -z
    Star,        // flat star in the local x-y plane (`points`, `innerRadius`), extruded to a quarter of its width
    Capsule,     // along local y: unit height, half-unit diameter
    Cylinder,    // along local y: unit height, unit diameter
};

struct Mesh {
    bool operator==(const Mesh&) const = default;

    MeshShape shape = MeshShape::Cube; // default Cube
    float roundness = 0.1f;            // RoundedCube: bevel radius as a fraction of the side; default 0.1
    int points = 5;                    // Star: number of points; default 5
    float innerRadius = 0.5f;          // Star: inner corners' radius as a fraction of the outer; default 0.5
    int segments = 12;                 // Sphere, Capsule, Cylinder: segments around; default 12 (low-poly)
};

} // namespace Engine
