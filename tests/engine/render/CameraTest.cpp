/*
 * Checks the camera's conversions between world and screen, and how the main camera is picked.
 * Parameterised cases project a point to a pixel and cast that pixel back as a ray, which catches
 * the two directions drifting apart. Fixed cases then pin the pixel origin, the ray's start and
 * the sign of the depth, which a round trip alone could miss.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

#include "tests/support/EngineHost.h"

namespace {

using Engine::Camera;
using Engine::SceneObject;

Camera* MakeCamera(glm::vec3 position, glm::vec3 euler, bool isMain = true, float fov = 60.f) {
    SceneObject* object = SceneObject::Create("Camera");
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetEulerAngles(euler);
    auto* camera = object->AddComponent<Camera>();
    camera->isMain = isMain;
    camera->fieldOfView = fov;
    return camera;
}

// Removes from the offset its part along the ray and measures what is left, the perpendicular
// distance. This holds only for a unit direction. A point behind the origin is measured against
// the extended line.
float DistanceFromRay(const Engine::Ray& ray, glm::vec3 point) {
    const glm::vec3 toPoint = point - ray.origin;
    return glm::length(toPoint - ray.direction * glm::dot(toPoint, ray.direction));
}

struct RoundTripCase {
    const char* name;
    glm::vec3 cameraPosition;
    glm::vec3 cameraEuler;
    float fieldOfView;
    glm::ivec2 screenSize;
    glm::vec3 world;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RoundTripCase. Failures then print the case name instead of raw bytes.
void PrintTo(const RoundTripCase& c, std::ostream* out) {
    *out << c.name;
}

class CameraRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {
protected:
    Testing::EngineHost host;
};

// The pixel a world point lands on, cast back as a ray, passes through the point, and the
// reported depth is the point's distance along the view direction.
TEST_P(CameraRoundTripTest, ScreenRayPassesThroughTheProjectedPoint) {
    const RoundTripCase& c = GetParam();
    // Set before either conversion, so that both work with the same pixel size and aspect ratio.
    Engine::Screen::SetSize(c.screenSize.x, c.screenSize.y);
    Camera* camera = MakeCamera(c.cameraPosition, c.cameraEuler, true, c.fieldOfView);
    const glm::vec3 screen = camera->WorldToScreenPoint(c.world);
    // The depth in z is dropped; the ray needs only the pixel.
    const Engine::Ray ray = camera->ScreenPointToRay(glm::vec2(screen));
    EXPECT_NEAR(DistanceFromRay(ray, c.world), 0.f, 1e-3f);
    const Engine::Transform& transform = camera->GetTransform();
    EXPECT_NEAR(screen.z, glm::dot(c.world - transform.GetPosition(), transform.Forward()), 1e-3f);
}

const RoundTripCase CASES[] = {
    {"StraightAhead", {0, 0, 0}, {0, 0, 0}, 60.f, {540, 960}, {0, 0, 10}},
    {"OffCentreLandscape", {0, 0, 0}, {0, 0, 0}, 45.f, {1280, 720}, {3, -2, 12}},
    {"LookingDownOnTheGrid", {2, 9, -6}, {55, 0, 0}, 40.f, {540, 960}, {3.5f, 0.5f, 1.5f}},
    {"TurnedAndRolled", {-4, 3, 5}, {20, 130, 15}, 70.f, {540, 960}, {-8, 1, 2}},
    {"NearTheScreenCorner", {0, 10, -10}, {45, 0, 0}, 60.f, {540, 960}, {-2.5f, 0, 2.5f}},
};

// The names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Placements, CameraRoundTripTest, ::testing::ValuesIn(CASES),
                         [](const auto& param) { return std::string(param.param.name); });

class CameraTest : public ::testing::Test {
protected:
    Testing::EngineHost host;
};

TEST_F(CameraTest, ScreenOriginIsBottomLeftInPixels) {
    Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 0});
    // The field of view is vertical, so half of 60 degrees gives the top edge: 10 * tan(30°) is
    // about 5.77 at distance 10. The width follows from the 540 by 960 screen, about 3.25.
    const float topEdge = 10.f * std::tan(glm::radians(30.f));
    const float rightEdge = topEdge * 540.f / 960.f;
    const glm::vec3 centre = camera->WorldToScreenPoint({0, 0, 10});
    const glm::vec3 topRight = camera->WorldToScreenPoint({rightEdge, topEdge, 10});
    const glm::vec3 bottomLeft = camera->WorldToScreenPoint({-rightEdge, -topEdge, 10});
    EXPECT_NEAR(centre.x, 270.f, 1e-3f);
    EXPECT_NEAR(centre.y, 480.f, 1e-3f);
    EXPECT_NEAR(topRight.x, 540.f, 1e-2f);
    EXPECT_NEAR(topRight.y, 960.f, 1e-2f);
    EXPECT_NEAR(bottomLeft.x, 0.f, 1e-2f);
    EXPECT_NEAR(bottomLeft.y, 0.f, 1e-2f);
    // A point behind the camera reports a negative depth, which lets callers tell it from one in
    // front.
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, -3}).z, 0.f);
}

TEST_F(CameraTest, CentreRayStartsOnTheNearPlaneAlongForward) {
    Camera* camera = MakeCamera({1, 2, 3}, {30, 60, 0});
    const Engine::Ray ray = camera->ScreenPointToRay({270, 480});
    const glm::vec3 forward = camera->GetTransform().Forward();
    EXPECT_NEAR(glm::distance(ray.direction, forward), 0.f, 1e-5f);
    // The ray starts on the near plane rather than at the camera's position.
    EXPECT_NEAR(glm::distance(ray.origin, glm::vec3(1, 2, 3) + forward * camera->nearClipPlane), 0.f, 1e-5f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledFlaggedCameraOnAnActiveObject) {
    EXPECT_EQ(Camera::Main(), nullptr);
    // Not flagged as main, so it must be passed over although it was created first.
    MakeCamera({}, {}, false);
    Camera* first = MakeCamera({}, {});
    Camera* second = MakeCamera({}, {});
    EXPECT_EQ(Camera::Main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    second->GetSceneObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    first->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), first);
    // No frame is stepped after Destroy, so a camera must stop counting at once. Second cannot
    // take over because its object is still inactive.
    Engine::Object::Destroy(&first->GetSceneObject());
    EXPECT_EQ(Camera::Main(), nullptr);
}

} // namespace
