/*
 * Casts rays at colliders placed in a live scene and checks what comes back: whether there is a
 * hit, which collider, how far away, and the point and normal. Place turns a Target into a scene
 * object with one collider. The parameterised suite runs a table of single shapes through it, with
 * distances worked out by hand. The scene suite places objects under a parent or several in a row,
 * to check parent transforms, nearest-first choice, layer masks and disabled or inactive objects.
 */
#include <optional>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

#include "tests/support/EngineHost.h"

namespace {

using Engine::Ray;
using Engine::SceneObject;

constexpr float INF = Engine::Physics::INFINITE_DISTANCE;
// Absolute, in world units. The hits lie within about ten units of the ray's start, so float
// rounding stays below it.
constexpr float TOLERANCE = 1e-4f;

// One collider placed by its object's transform: a box of edge `extent` or a sphere of radius
// `extent`, around `center` in local space.
struct Target {
    bool sphere = false;
    glm::vec3 position{0.f};
    glm::vec3 euler{0.f};
    glm::vec3 scale{1.f};
    glm::vec3 center{0.f};
    // Means an edge for a box but a radius for a sphere, so the default box reaches 0.5 from its
    // centre and the default sphere 1.
    float extent = 1.f;
};

struct RaycastCase {
    const char* name;
    Target target;
    Ray ray;
    float maxDistance;
    // Measured in world units along the ray, so table entries with a slanted direction need its
    // true length.
    std::optional<float> distance; // none: a miss
    glm::vec3 normal{0.f};
};

void PrintTo(const RaycastCase& c, std::ostream* out) {
    *out << c.name;
}

// A null parent leaves the object without one. The transform is local, so under a parent the
// collider ends up where both placements combine.
Engine::Collider* Place(const Target& target, SceneObject* parent = nullptr) {
    SceneObject* object = SceneObject::Create("Target", parent);
    Engine::Transform& transform = object->GetTransform();
    transform.SetLocalPosition(target.position);
    transform.SetLocalEulerAngles(target.euler);
    transform.SetLocalScale(target.scale);
    if (target.sphere) {
        auto* sphere = object->AddComponent<Engine::SphereCollider>();
        sphere->center = target.center;
        sphere->radius = target.extent;
        return sphere;
    }
    auto* box = object->AddComponent<Engine::BoxCollider>();
    box->center = target.center;
    box->size = glm::vec3(target.extent);
    return box;
}

class RaycastShapeTest : public ::testing::TestWithParam<RaycastCase> {
protected:
    Testing::EngineHost host;
};

TEST_P(RaycastShapeTest, HitsWhereTheShapeIs) {
    const RaycastCase& c = GetParam();
    Engine::Collider* collider = Place(c.target);
    const auto hit = Engine::Physics::Raycast(c.ray, c.maxDistance);
    // An assertion that stops the test here, so past the next check both optionals are known to
    // hold a value and may be dereferenced.
    ASSERT_EQ(hit.has_value(), c.distance.has_value());
    if (!hit) {
        return;
    }
    EXPECT_EQ(hit->collider, collider);
    EXPECT_NEAR(hit->distance, *c.distance, TOLERANCE);
    // Ties the reported point to the ray: it must be the point at the expected distance, not
    // merely some point on the surface.
    EXPECT_NEAR(glm::distance(hit->point, c.ray.GetPoint(*c.distance)), 0.f, TOLERANCE);
    // The length of the difference catches a wrong direction as well as a normal that is not of
    // unit length.
    EXPECT_NEAR(glm::distance(hit->normal, c.normal), 0.f, TOLERANCE)
        << "normal " << hit->normal.x << ", " << hit->normal.y << ", " << hit->normal.z;
}

// Defined above the table because the entries copy it while they are initialised, and objects in
// one file are initialised in order of definition.
const Ray FORWARD_FROM_FRONT({0.f, 0.f, -5.f}, {0.f, 0.f, 1.f});
// Serves twice for a unit box turned 45 degrees: its corner reaches this far from the centre, and
// the tilted face's normal has this size in x and z.
const float HALF_DIAGONAL = 0.70710678f;

// Distances come from the near surface. BoxFaceOn starts at z -5 and meets the face at -0.5,
// giving 4.5, which is why a limit of 4.4 misses. SphereOffCentre passes 0.3 beside the centre of
// a 0.5 sphere: half the chord is sqrt(0.25 - 0.09) = 0.4, so the hit is at 5 - 0.4 = 4.6 and the
// normal is (0.3, 0, -0.4) / 0.5. SphereScaledByLargestAxis grows to radius 1.5 along z too,
// though only y is stretched.
const RaycastCase CASES[] = {
    {"BoxFaceOn", {}, FORWARD_FROM_FRONT, INF, 4.5f, {0, 0, -1}},
    {"BoxScaledAlongRay", {.scale = {2, 1, 1}}, Ray({-5, 0, 0}, {1, 0, 0}), INF, 4.f, {-1, 0, 0}},
    // Turned 45 degrees about y, the box shows the ray its +x face, tilted.
    {"BoxTurnedShowsTiltedFace",
     {.euler = {0, 45, 0}},
     Ray({0.2f, 0, -5}, {0, 0, 1}),
     INF,
     5.f + 0.2f - HALF_DIAGONAL,
     {HALF_DIAGONAL, 0, -HALF_DIAGONAL}},
    {"BoxTurnedMissesBesideIt", {.euler = {0, 45, 0}}, Ray({0.75f, 0, -5}, {0, 0, 1}), INF, std::nullopt},
    // The 3x stretch along local y points along world z once turned 90 degrees about x.
    {"BoxTurnedAndStretched", {.euler = {90, 0, 0}, .scale = {1, 3, 1}}, FORWARD_FROM_FRONT, INF, 3.5f, {0, 0, -1}},
    {"BoxLocalCenterAndSize", {.center = {0, 0, 2}, .extent = 2.f}, FORWARD_FROM_FRONT, INF, 6.f, {0, 0, -1}},
    {"BoxBeyondMaxDistance", {}, FORWARD_FROM_FRONT, 4.4f, std::nullopt},
    {"BoxRayStartsInside", {}, Ray({0, 0, 0.2f}, {0, 0, 1}), INF, std::nullopt},
    {"BoxBehindRay", {}, Ray({0, 0, 5}, {0, 0, 1}), INF, std::nullopt},
    // Slanted: it is inside the z slab first, so it enters through the -x face.
    {"BoxSlantedRayEntersThroughItsLastSlab", {}, Ray({-5, 0, -4.8f}, {1, 0, 1}), INF, 4.5f * 1.41421356f, {-1, 0, 0}},
    {"SphereFaceOn", {.sphere = true, .extent = 0.5f}, FORWARD_FROM_FRONT, INF, 4.5f, {0, 0, -1}},
    {"SphereOffCentre", {.sphere = true, .extent = 0.5f}, Ray({0.3f, 0, -5}, {0, 0, 1}), INF, 4.6f, {0.6f, 0, -0.8f}},
    {"SphereScaledByLargestAxis",
     {.sphere = true, .scale = {1, 3, 1}, .extent = 0.5f},
     FORWARD_FROM_FRONT,
     INF,
     3.5f,
     {0, 0, -1}},
    {"SphereMissesBesideIt", {.sphere = true, .extent = 0.5f}, Ray({0.6f, 0, -5}, {0, 0, 1}), INF, std::nullopt},
    {"SphereRayStartsInside", {.sphere = true, .extent = 0.5f}, Ray({0, 0, 0}, {0, 0, 1}), INF, std::nullopt},
    {"SphereBehindRay", {.sphere = true, .extent = 0.5f}, Ray({0, 0, 5}, {0, 0, 1}), INF, std::nullopt},
    {"SphereBeyondMaxDistance", {.sphere = true, .extent = 0.5f}, FORWARD_FROM_FRONT, 4.4f, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Shapes, RaycastShapeTest, ::testing::ValuesIn(CASES),
                         [](const auto& param) { return std::string(param.param.name); });

class RaycastSceneTest : public ::testing::Test {
protected:
    Testing::EngineHost host;
};

TEST_F(RaycastSceneTest, FollowsTheParentsPlacement) {
    SceneObject* parent = SceneObject::Create("Parent");
    parent->GetTransform().SetLocalPosition({0, 0, 3});
    parent->GetTransform().SetLocalScale(glm::vec3(2.f));
    Place({.sphere = true, .extent = 0.5f}, parent);
    const auto hit = Engine::Physics::Raycast(FORWARD_FROM_FRONT);
    ASSERT_TRUE(hit);
    // The parent's scale doubles the radius to 1 and its position puts the centre at z 3, so the
    // surface is at z 2, seven units from -5.
    EXPECT_NEAR(hit->distance, 7.f, TOLERANCE);
}

TEST_F(RaycastSceneTest, ReturnsTheNearestWhateverTheOrderOfCreation) {
    // The nearest box is created second of three, so neither the first nor the last one found
    // would pass. Its front is at z 1.5, giving 6.5.
    Place({.position = {0, 0, 6}});
    Engine::Collider* nearest = Place({.position = {0, 0, 2}});
    Place({.sphere = true, .position = {0, 0, 4}});
    const auto hit = Engine::Physics::Raycast(FORWARD_FROM_FRONT);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, nearest);
    EXPECT_NEAR(hit->distance, 6.5f, TOLERANCE);
}

TEST_F(RaycastSceneTest, SkipsLayersOutsideTheMask) {
    Engine::Collider* near = Place({.position = {0, 0, 2}});
    near->GetSceneObject().SetLayer(5);
    Engine::Collider* far = Place({.position = {0, 0, 6}});
    // The nearer box must be passed over entirely, not end the search.
    EXPECT_EQ(Engine::Physics::Raycast(FORWARD_FROM_FRONT, INF, Engine::LayerMask::Everything().Without(5))->collider,
              far);
    EXPECT_EQ(Engine::Physics::Raycast(FORWARD_FROM_FRONT, INF, Engine::LayerMask::Only(5))->collider, near);
    EXPECT_FALSE(Engine::Physics::Raycast(FORWARD_FROM_FRONT, INF, Engine::LayerMask::Nothing()));
}

TEST_F(RaycastSceneTest, IgnoresDisabledCollidersAndInactiveObjects) {
    Engine::Collider* disabled = Place({.position = {0, 0, 2}});
    Engine::Collider* hidden = Place({.position = {0, 0, 4}});
    Engine::Collider* visible = Place({.position = {0, 0, 6}});
    disabled->SetEnabled(false);
    hidden->GetSceneObject().SetActive(false);
    // The three boxes stand in line, so each cast names the first one that still counts.
    EXPECT_EQ(Engine::Physics::Raycast(FORWARD_FROM_FRONT)->collider, visible);
    disabled->SetEnabled(true);
    EXPECT_EQ(Engine::Physics::Raycast(FORWARD_FROM_FRONT)->collider, disabled);
    // No frame runs before the next cast, so a destroyed collider has to be out of the queries at
    // once.
    Engine::Object::DestroyImmediate(&disabled->GetSceneObject());
    hidden->GetSceneObject().SetActive(true);
    EXPECT_EQ(Engine::Physics::Raycast(FORWARD_FROM_FRONT)->collider, hidden);
}

} // namespace
