/*
 * Pins down the conventions for placing objects: the order and direction of Euler turns, how a
 * child's world placement follows from its parent's, and how a UI rectangle is laid out from
 * anchors, offsets, size and pivot. The Euler tests use the static conversions alone; the others
 * create objects, set values through their transforms and read the results back in world or local
 * terms. Rotations and 3D vectors are compared within a tolerance by the two helpers, while
 * rectangles and their offsets are compared exactly.
 */
#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"

#include "tests/support/EngineHost.h"

namespace {

using Engine::Transform;

// The tolerance holds for each component on its own, not for the distance between the points.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float eps = 1e-4f) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, eps)))
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", " << expected.y
        << ", " << expected.z << ")";
}

// A quaternion and its negation are the same rotation, so unit quaternions match when their dot
// product is 1 or -1.
void ExpectSameRotation(glm::quat a, glm::quat b) {
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.f, 1e-4f);
}

class TransformTest : public ::testing::Test {
protected:
    // Built before the test body and destroyed after it, so it stands while the test creates and
    // uses its objects.
    Testing::EngineHost host;
};

TEST_F(TransformTest, EulerAnglesApplyZThenXThenY) {
    // z by 90 turns +x into +y; x by 90 then turns +y into +z; y by 90 turns +z into +x.
    glm::quat q = Transform::FromEuler({90.f, 90.f, 90.f});
    ExpectNear(q * glm::vec3(1, 0, 0), {1, 0, 0});
    // One axis at a time, so that a wrong sign shows on the axis it belongs to.
    ExpectNear(Transform::FromEuler({0, 0, 90}) * glm::vec3(1, 0, 0), {0, 1, 0});
    ExpectNear(Transform::FromEuler({90, 0, 0}) * glm::vec3(0, 1, 0), {0, 0, 1});
    ExpectNear(Transform::FromEuler({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0});
}

TEST_F(TransformTest, EulerRoundTrips) {
    const glm::vec3 cases[] = {{0, 0, 0},  {10, 20, 30}, {45, 135, 270}, {350, 5, 180},
                               {89, 0, 0}, {270, 90, 0}, {90, 0, 0},     {30, 300, 10}};
    for (glm::vec3 euler : cases) {
        glm::quat q = Transform::FromEuler(euler);
        glm::vec3 back = Transform::ToEuler(q);
        SCOPED_TRACE(testing::Message() << euler.x << "," << euler.y << "," << euler.z);
        // Several angle triples can name one rotation, above all at x = 90, where the y and z
        // turns share an axis. So the rotations are compared here, not the angles.
        ExpectSameRotation(Transform::FromEuler(back), q);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.f);
            EXPECT_LT(back[i], 360.f);
        }
    }
    // With x = 10, far from that pole, the very same angles must come back.
    ExpectNear(Transform::ToEuler(Transform::FromEuler({10, 20, 30})), {10, 20, 30}, 1e-3f);
}

TEST_F(TransformTest, RotateAroundMovesAndTurns) {
    auto* cube = Engine::SceneObject::Create("Cube");
    Transform& t = cube->GetTransform();
    t.SetPosition({1.f, 0.5f, 0.f});
    // Tip over the edge at x = 1.5 toward +x: a roll about -z... here about +z by -90 degrees.
    t.RotateAround({1.5f, 0.f, 0.f}, {0.f, 0.f, 1.f}, -90.f);
    // From the pivot the cube's offset is (-0.5, 0.5); turned by -90 degrees it becomes (0.5,
    // 0.5), which puts the cube at x = 1.5 + 0.5 = 2.
    ExpectNear(t.GetPosition(), {2.f, 0.5f, 0.f});
    ExpectNear(t.Up(), {1.f, 0.f, 0.f});
    ExpectNear(t.Right(), {0.f, -1.f, 0.f});
    ExpectNear(t.Forward(), {0.f, 0.f, 1.f});
}

TEST_F(TransformTest, ChildFollowsParentAndReparentingKeepsWorldOrLocal) {
    auto* parent = Engine::SceneObject::Create("Parent");
    parent->GetTransform().SetPosition({10.f, 0.f, 0.f});
    parent->GetTransform().SetEulerAngles({0.f, 90.f, 0.f});
    parent->GetTransform().SetLocalScale(glm::vec3(2.f));
    auto* child = Engine::SceneObject::Create("Child", parent);
    child->GetTransform().SetLocalPosition({0.f, 0.f, 1.f});
    // Scale comes first, then rotation, then translation: (0, 0, 1) grows to (0, 0, 2), turns to
    // (2, 0, 0) and moves to (12, 0, 0).
    ExpectNear(child->GetTransform().GetPosition(), {12.f, 0.f, 0.f});

    auto* other = Engine::SceneObject::Create("Other");
    // With true the world placement stays. The new parent was never moved, so the child's local
    // position becomes (12, 0, 0) as well, which the next reparenting relies on.
    child->SetParent(other, true);
    ExpectNear(child->GetTransform().GetPosition(), {12.f, 0.f, 0.f});
    ExpectNear(child->GetTransform().GetLossyScale(), glm::vec3(2.f));
    ExpectSameRotation(child->GetTransform().GetRotation(), Transform::FromEuler({0, 90, 0}));

    // With false the local values stay as they are and the world placement may jump.
    child->SetParent(parent, false);
    ExpectNear(child->GetTransform().GetLocalPosition(), {12.f, 0.f, 0.f});
    EXPECT_EQ(child->GetParent(), parent);
    EXPECT_EQ(other->GetChildren().size(), 0u);
}

TEST_F(TransformTest, WorldPositionSetterInvertsParent) {
    auto* parent = Engine::SceneObject::Create("Parent");
    parent->GetTransform().SetPosition({1.f, 2.f, 3.f});
    parent->GetTransform().SetEulerAngles({0.f, 0.f, 90.f});
    auto* child = Engine::SceneObject::Create("Child", parent);
    // The offset from the parent is (4, 3, 2); undoing the 90 degree turn about z gives the local
    // position (3, -4, 2).
    child->GetTransform().SetPosition({5.f, 5.f, 5.f});
    ExpectNear(child->GetTransform().GetPosition(), {5.f, 5.f, 5.f});
    ExpectNear(parent->GetTransform().InverseTransformPoint({5.f, 5.f, 5.f}), child->GetTransform().GetLocalPosition());
}

TEST_F(TransformTest, RectStretchedOverParentFillsIt) {
    Engine::Screen::SetSize(540, 960);
    auto* canvas = Engine::SceneObject::CreateUI("Canvas");
    canvas->GetRectTransform()->StretchToParent();
    auto* panel = Engine::SceneObject::CreateUI("Panel", canvas);
    Engine::RectTransform& rect = *panel->GetRectTransform();
    rect.StretchToParent();
    EXPECT_EQ(rect.GetWorldRect(), (Engine::Rect{0.f, 0.f, 540.f, 960.f}));

    // Inset by 10 px on the left and bottom, 20 px on the right and top.
    rect.SetOffsetMin({10.f, 10.f});
    // The upper offset is measured from the parent's right and top edges, so an inset is negative:
    // the width is 540 - 10 - 20 = 510, the height 960 - 10 - 20 = 930.
    rect.SetOffsetMax({-20.f, -20.f});
    EXPECT_EQ(rect.GetWorldRect(), (Engine::Rect{10.f, 10.f, 510.f, 930.f}));
    // The local rectangle is measured from the pivot, here the centre, so it starts at minus half
    // its size.
    EXPECT_EQ(rect.GetRect(), (Engine::Rect{-255.f, -465.f, 510.f, 930.f}));
    EXPECT_EQ(rect.GetOffsetMin(), glm::vec2(10.f, 10.f));
    EXPECT_EQ(rect.GetOffsetMax(), glm::vec2(-20.f, -20.f));
}

TEST_F(TransformTest, RectAnchoredAtCornerWithPivot) {
    auto* canvas = Engine::SceneObject::CreateUI("Canvas");
    canvas->GetRectTransform()->StretchToParent();
    auto* button = Engine::SceneObject::CreateUI("Button", canvas);
    Engine::RectTransform& rect = *button->GetRectTransform();
    rect.SetAnchorMin({1.f, 1.f});
    rect.SetAnchorMax({1.f, 1.f});
    rect.SetPivot({1.f, 1.f});
    rect.SetSizeDelta({100.f, 50.f});
    rect.SetAnchoredPosition({-10.f, -10.f});
    // The pivot lands 10 px inside the 540 by 960 corner, at (530, 950). It is the rectangle's own
    // top right corner, so the rectangle starts at (430, 900).
    EXPECT_EQ(rect.GetWorldRect(), (Engine::Rect{430.f, 900.f, 100.f, 50.f}));
    rect.SetLocalScale(glm::vec3(0.5f));
    // Scaling works about the pivot: (530, 950) stays put and the halved size is taken from there.
    EXPECT_EQ(rect.GetWorldRect(), (Engine::Rect{480.f, 925.f, 50.f, 25.f}));
}

} // namespace
