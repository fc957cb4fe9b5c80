#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/render/MeshBuilder.h"

namespace {

using Engine::Mesh;
using Engine::MeshBuilder;
using Engine::MeshData;
using Engine::MeshShape;

Mesh Shape(MeshShape shape) {
    Mesh mesh;
    mesh.shape = shape;
    return mesh;
}

struct Extent {
    glm::vec3 min;
    glm::vec3 max;
};

Extent Bounds(const MeshData& data) {
    Extent e{glm::vec3(1e9f), glm::vec3(-1e9f)};
    for (const auto& v : data.vertices) {
        e.min = glm::min(e.min, v.position);
        e.max = glm::max(e.max, v.position);
    }
    return e;
}

// Each shape as its descriptor promises it: fitted into the unit box at these extents.
const struct ShapeCase {
    const char* name;
    Mesh mesh;
    glm::vec3 halfSize;
} SHAPES[] = {
    {"cube", Shape(MeshShape::Cube), {0.5f, 0.5f, 0.5f}},
    {"rounded cube", Shape(MeshShape::RoundedCube), {0.5f, 0.5f, 0.5f}},
    {"sphere", Shape(MeshShape::Sphere), {0.5f, 0.5f, 0.5f}},
    {"quad", Shape(MeshShape::Quad), {0.5f, 0.5f, 0.f}},
    {"star", Shape(MeshShape::Star), {0.5f, 0.5f, 0.125f}},
    {"capsule", Shape(MeshShape::Capsule), {0.25f, 0.5f, 0.25f}},
    {"cylinder", Shape(MeshShape::Cylinder), {0.5f, 0.5f, 0.5f}},
};

TEST(MeshBuilderTest, EveryShapeFillsItsPartOfTheUnitBox) {
    for (const ShapeCase& c : SHAPES) {
        SCOPED_TRACE(c.name);
        const MeshData data = MeshBuilder::Build(c.mesh);
        ASSERT_FALSE(data.indices.empty());
        ASSERT_EQ(data.indices.size() % 3, 0u);
        const Extent e = Bounds(data);
        for (int axis = 0; axis < 3; ++axis) {
            // Round shapes reach their extent only along some axes at low segment counts.
            EXPECT_LE(e.max[axis], c.halfSize[axis] + 1e-5f);
            EXPECT_GE(e.min[axis], -c.halfSize[axis] - 1e-5f);
            EXPECT_GE(e.max[axis], c.halfSize[axis] * 0.9f - 1e-5f);
        }
        for (const uint32_t index : data.indices) {
            ASSERT_LT(index, data.vertices.size());
        }
    }
}

// The renderer culls by winding: (b - a) x (c - a) must point out of the surface, and the
// vertex normals must agree with it, or faces vanish or light from behind.
TEST(MeshBuilderTest, TrianglesFaceOutwardAndAgreeWithTheirNormals) {
    for (const ShapeCase& c : SHAPES) {
        SCOPED_TRACE(c.name);
        const MeshData data = MeshBuilder::Build(c.mesh);
        const bool flat = c.mesh.shape == MeshShape::Quad;
        for (size_t t = 0; t < data.indices.size(); t += 3) {
            const auto& a = data.vertices[data.indices[t]];
            const auto& b = data.vertices[data.indices[t + 1]];
            const auto& d = data.vertices[data.indices[t + 2]];
            const glm::vec3 facing = glm::cross(b.position - a.position, d.position - a.position);
            ASSERT_GT(glm::length(facing), 1e-7f) << "degenerate triangle " << t / 3;
            // Every shape is star-shaped about its centre, so an outward face points away from it.
            const glm::vec3 outward = flat ? glm::vec3(0.f, 0.f, -1.f) : (a.position + b.position + d.position) / 3.f;
            ASSERT_GT(glm::dot(facing, outward), 0.f) << "triangle " << t / 3 << " faces inward";
            for (const auto* v : {&a, &b, &d}) {
                ASSERT_NEAR(glm::length(v->normal), 1.f, 1e-4f);
                ASSERT_GT(glm::dot(v->normal, facing), 0.f) << "triangle " << t / 3 << " against its normals";
            }
        }
    }
}

TEST(MeshBuilderTest, FaceCoordinatesSpanEachFlatFace) {
    for (const MeshShape shape : {MeshShape::Cube, MeshShape::RoundedCube, MeshShape::Quad}) {
        const MeshData data = MeshBuilder::Build(Shape(shape));
        glm::vec2 lo(1.f);
        glm::vec2 hi(0.f);
        for (const auto& v : data.vertices) {
            lo = glm::min(lo, v.uv);
            hi = glm::max(hi, v.uv);
        }
        EXPECT_EQ(lo, glm::vec2(0.f));
        EXPECT_EQ(hi, glm::vec2(1.f));
    }
    // Seen from its front (-z), a quad's u runs along +x and v along +y.
    for (const auto& v : MeshBuilder::Quad().vertices) {
        EXPECT_FLOAT_EQ(v.uv.x, v.position.x + 0.5f);
        EXPECT_FLOAT_EQ(v.uv.y, v.position.y + 0.5f);
    }
}

TEST(MeshBuilderTest, RoundnessAndSegmentsAreKeptInRange) {
    // No bevel is a sharp cube; a bevel past the face's middle is held back.
    EXPECT_EQ(MeshBuilder::RoundedCube(0.f).vertices.size(), MeshBuilder::Cube().vertices.size());
    const MeshData round = MeshBuilder::RoundedCube(0.2f);
    const MeshData over = MeshBuilder::RoundedCube(5.f);
    EXPECT_GT(round.vertices.size(), MeshBuilder::Cube().vertices.size());
    EXPECT_EQ(over.vertices.size(), round.vertices.size());
    // The corner of a rounded cube is cut: no vertex reaches (0.5, 0.5, 0.5).
    for (const auto& v : round.vertices) {
        EXPECT_LT(glm::length(v.position), glm::length(glm::vec3(0.5f)) - 0.01f);
    }
    EXPECT_EQ(MeshBuilder::Sphere(1).indices.size(), MeshBuilder::Sphere(MeshBuilder::MIN_SEGMENTS).indices.size());
    EXPECT_GT(MeshBuilder::Sphere(24).indices.size(), MeshBuilder::Sphere(12).indices.size());
}

TEST(MeshBuilderTest, StarHasItsPointsAtTheOuterRadius) {
    Mesh mesh = Shape(MeshShape::Star);
    mesh.points = 6;
    mesh.innerRadius = 0.4f;
    const MeshData data = MeshBuilder::Build(mesh);
    int tips = 0;
    int corners = 0;
    for (const auto& v : data.vertices) {
        if (v.normal.z > 0.99f) { // the back face's outline
            const float r = glm::length(glm::vec2(v.position));
            tips += std::abs(r - 0.5f) < 1e-5f ? 1 : 0;
            corners += std::abs(r - 0.2f) < 1e-5f ? 1 : 0;
        }
    }
    EXPECT_EQ(tips, 6);
    EXPECT_EQ(corners, 6);
}

} // namespace
