/*
 * Runs the roll animations directly as routines on a single cube, with no level or grid around it.
 * The cube stands on cell (1,1), and the frames last 0.05 s, so a roll of 0.5 s takes about ten
 * steps. Checked are the lift over the edge, the exact snapped placement at the end, the moment
 * the callback fires, the wobble that may follow, and what happens when a roll is cut short.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/reactive/FrameRoutineRunner.h"

#include "game/components/CRollingCube.h"
#include "game/data_containers/LevelTemplate.h"
#include "game/systems/RollingCubeMotion.h"
#include "game/templates/RollingCubeParts.h"

#include "tests/support/EngineHost.h"

namespace {

using Bramblekit::Utilities::Int2;
using Quillmoor::Components::CRollingCube;
using Quillmoor::Components::CubeSides;
using Quillmoor::Systems::RollingCubeMotion;

class RollingCubeMotionTest : public ::testing::Test {
protected:
    // Places the element at the centre of cell (1,1), so the body starts at x = z = 1.5 and a roll
    // to the right has to end at x = 2.5.
    void SetUp() override {
        auto* element = Engine::SceneObject::Create("Cube");
        element->GetTransform().SetPosition(Quillmoor::DataContainers::LevelTemplate::CellCenter({1, 1}));
        Quillmoor::DataContainers::CubeDescription description{{1, 1}, {CubeSides::Left}, false};
        Quillmoor::Templates::RollingCubeParts::Build(*element, description,
                                                      Quillmoor::Components::LevelMaterials::Default());
        cube = element->GetComponent<CRollingCube>();
    }
    glm::vec3 BodyPosition() const { return cube->OffsetTrans->GetTransform().GetPosition(); }
    ::Testing::EngineHost host{0.05f};
    CRollingCube* cube = nullptr;
};

// The face that comes up is the one opposite the roll direction: rolling right raises Left,
// rolling up raises Front.
TEST_F(RollingCubeMotionTest, RollsOverTheEdgeAndSnapsOntoTheNextCell) {
    const struct {
        Int2 dir;
        glm::vec3 position;
        CubeSides up;
    } cases[] = {{Int2::right, {2.5f, 0.5f, 1.5f}, CubeSides::Left},
                 {Int2::left, {0.5f, 0.5f, 1.5f}, CubeSides::Right},
                 {Int2::up, {1.5f, 0.5f, 2.5f}, CubeSides::Front},
                 {Int2::down, {1.5f, 0.5f, 0.5f}, CubeSides::Back}};
    for (const auto& c : cases) {
        // Puts the body back upright on the start cell, because the previous case left it one cell
        // away and turned.
        cube->OffsetTrans->GetTransform().SetLocalPosition({0.f, 0.f, 0.f});
        cube->OffsetTrans->GetTransform().SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
        int reached = 0;
        Engine::StartRoutine(*cube, RollingCubeMotion::AnimateRollCube(cube, c.dir, 0.5f, [&] { ++reached; }));
        // Nine steps are 0.45 s, just short of the end, and the two that follow pass it. The
        // centre is still above 0.5 because the cube pivots on its lower edge.
        host.Step(9);
        EXPECT_EQ(reached, 0) << "still rolling after 0.45 s";
        EXPECT_GT(BodyPosition().y, 0.5f) << "lifted over its edge mid-roll";
        host.Step(2);
        EXPECT_EQ(reached, 1);
        EXPECT_EQ(BodyPosition(), c.position);
        EXPECT_EQ(cube->UpFacingSide.Value(), c.up);
        EXPECT_EQ(cube->FollowTrans->GetTransform().GetPosition(), c.position);
    }
}

// The callback marks the end of the roll, not of the wobble. It must have fired once after 11
// steps and must not fire again when the wobble settles.
TEST_F(RollingCubeMotionTest, WobbleEndsOnTheSameSnappedPlacement) {
    // A quarter turn about +z by -90 degrees: the left face comes up.
    const glm::quat rolled = glm::angleAxis(glm::radians(-90.f), glm::vec3(0.f, 0.f, 1.f));
    int reached = 0;
    Engine::StartRoutine(*cube,
                         RollingCubeMotion::AnimateRollAndShakeCube(cube, Int2::right, 0.5f, [&] { ++reached; }));
    host.Step(11);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(cube->UpFacingSide.Value(), CubeSides::Left);
    host.Step(1);
    EXPECT_LT(std::abs(glm::dot(cube->OffsetTrans->GetTransform().GetRotation(), rolled)), 0.9999f)
        << "tipping over the far edge";
    // Another 0.5 s, by which time the wobble is over and the body is back on the snapped
    // placement.
    host.Step(10);
    EXPECT_EQ(BodyPosition(), glm::vec3(2.5f, 0.5f, 1.5f));
    EXPECT_NEAR(std::abs(glm::dot(cube->OffsetTrans->GetTransform().GetRotation(), rolled)), 1.f, 1e-6f);
    EXPECT_EQ(reached, 1);
}

// At 90 degrees about x the other two Euler angles are no longer independent, so rounding each
// angle by itself could pick a wrong orientation. The third and fourth inputs lie close to that
// point. The dot product of two quaternions is the cosine of half the angle between them, hence
// the 45/2 in the bound.
TEST(SnapRotationTest, NearestRightAngleOrientationAlsoAtTheEulerSingularity) {
    const glm::vec3 cases[] = {{0, 0, 0}, {90, 0, 0}, {89.2f, 0.7f, 90.4f}, {-90.3f, 45.f, 45.f}, {270.5f, 180, 90}};
    for (glm::vec3 euler : cases) {
        const glm::quat noisy = Engine::Transform::FromEuler(euler);
        const glm::quat snapped = RollingCubeMotion::SnapRotation(noisy);
        // Within 45 degrees of the input, and every axis maps to a world axis exactly.
        EXPECT_GT(std::abs(glm::dot(snapped, noisy)), std::cos(glm::radians(45.f / 2.f)))
            << euler.x << "," << euler.y << "," << euler.z;
        const glm::mat3 m = glm::mat3_cast(snapped);
        for (int c = 0; c < 3; ++c) {
            for (int r = 0; r < 3; ++r) {
                // A right-angle orientation has only entries of 0, 1 or -1 in its matrix, so each
                // magnitude must be near 0 or 1.
                const float v = std::abs(m[c][r]);
                EXPECT_TRUE(v < 1e-5f || std::abs(v - 1.f) < 1e-5f);
            }
        }
    }
}

} // namespace

namespace {

// The routine is stopped first and the disposable then puts the body on its final placement; a
// routine still running could move the body again afterwards. The roll takes an empty callback
// here.
TEST_F(RollingCubeMotionTest, ARollCutShortFinishesAtOnce) {
    auto handle = Engine::StartRoutine(*cube, RollingCubeMotion::AnimateRollCube(cube, Int2::up, 0.5f, {}));
    Engine::Disposable finish = RollingCubeMotion::FinishOnDispose(cube, Int2::up);
    host.Step(4); // about a third of the way over
    handle.Stop();
    finish.Dispose();
    EXPECT_EQ(BodyPosition(), glm::vec3(1.5f, 0.5f, 2.5f));
    EXPECT_EQ(cube->UpFacingSide.Value(), CubeSides::Front);
    // Runs past the time the roll would have needed, to show that nothing moves the body any more.
    host.Step(10);
    EXPECT_EQ(BodyPosition(), glm::vec3(1.5f, 0.5f, 2.5f));
}

} // namespace
