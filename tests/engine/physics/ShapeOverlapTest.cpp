/*
 * Checks the yes-or-no overlap test between boxes and spheres directly on shape values, with no
 * scene or host. Each case names two shapes and the expected answer, and the one test asks in both
 * orders, since the answer may not depend on which shape comes first. Shapes that only touch count
 * as apart.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/physics/ShapeQueries.h"

namespace {

using Engine::ColliderShape;
using Engine::OrientedBox;
using Engine::Sphere;

OrientedBox UnitBox(glm::vec3 center, glm::vec3 euler = glm::vec3(0.f)) {
    // The last value is half the edge, so the box spans one unit.
    return {center, Engine::Transform::FromEuler(euler), glm::vec3(0.5f)};
}

struct OverlapCase {
    const char* name;
    ColliderShape a;
    ColliderShape b;
    bool overlap;
};

void PrintTo(const OverlapCase& c, std::ostream* out) {
    *out << c.name;
}

class ShapeOverlapTest : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(ShapeOverlapTest, AgreesBothWaysRound) {
    EXPECT_EQ(Engine::ShapeQueries::Overlap(GetParam().a, GetParam().b), GetParam().overlap);
    EXPECT_EQ(Engine::ShapeQueries::Overlap(GetParam().b, GetParam().a), GetParam().overlap);
}

// The edge cases separate along (1,1,1), where each box reaches about 0.697 from its centre.
// Centres at 0.88 on each axis are 1.524 apart, more than 1.394; at 0.75 they are 1.299 apart and
// overlap. For the sphere by the corner, the nearest box point is (0.5, 0.5, 0): 0.283 away at
// 0.7, 0.354 at 0.75, against radius 0.3.
const OverlapCase CASES[] = {
    {"BoxesApart", UnitBox({0, 0, 0}), UnitBox({1.1f, 0, 0}), false},
    {"BoxesFaceToFaceTouchOnly", UnitBox({0, 0, 0}), UnitBox({1, 0, 0}), false},
    {"BoxesInterpenetrate", UnitBox({0, 0, 0}), UnitBox({0.9f, 0.2f, 0}), true},
    // Turned 45 degrees, the second box's corner reaches 0.71 towards the first.
    {"TurnedBoxCornerReaches", UnitBox({0, 0, 0}), UnitBox({1.1f, 0, 0}, {0, 0, 45}), true},
    // No face normal separates these two; only the cross product of two edges does.
    {"TurnedBoxesSeparatedOnlyByEdges", UnitBox({0, 0, 0}, {0, 0, 45}), UnitBox(glm::vec3(0.88f), {45, 0, 0}), false},
    {"TurnedBoxesEdgesCross", UnitBox({0, 0, 0}, {0, 0, 45}), UnitBox(glm::vec3(0.75f), {45, 0, 0}), true},
    {"SphereNearBoxCorner", UnitBox({0, 0, 0}), Sphere{{0.7f, 0.7f, 0}, 0.3f}, true},
    {"SphereJustOffBoxCorner", UnitBox({0, 0, 0}), Sphere{{0.75f, 0.75f, 0}, 0.3f}, false},
    {"SphereInsideTurnedBox", UnitBox({0, 0, 0}, {30, 60, 0}), Sphere{{0.1f, 0, 0}, 0.05f}, true},
    {"SpheresTouchOnly", Sphere{{0, 0, 0}, 0.5f}, Sphere{{1, 0, 0}, 0.5f}, false},
    {"SpheresInterpenetrate", Sphere{{0, 0, 0}, 0.5f}, Sphere{{0.9f, 0, 0}, 0.5f}, true},
};

INSTANTIATE_TEST_SUITE_P(Pairs, ShapeOverlapTest, ::testing::ValuesIn(CASES),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
