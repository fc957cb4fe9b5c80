/*
 * Checks the vector helpers for turning one direction towards another, measuring angles and
 * building a look rotation. Results are judged by angle, length or distance within a tolerance,
 * not by exact components, since the calculations round.
 */
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

#include "framework/utilities/VectorMath.h"

namespace {

using Bramblekit::Utilities::VectorMath;

constexpr float TOLERANCE = 1e-5f;
constexpr float QUARTER_TURN = glm::half_pi<float>();

TEST(VectorMathTest, RotateTowardsTurnsAndStretchesByAtMostTheGivenAmounts) {
    struct Case {
        const char* name;
        glm::vec3 current, target;
        float maxRadians, maxMagnitude;
        float expectedAngleToTarget, expectedLength;
    };
    // Each row limits the turn and the change of length separately. With a length limit of 0 the
    // vector only turns; with a turn limit of 3, more than a quarter turn, it arrives without
    // passing the target. Exactly opposite vectors have no single shortest path, so only the
    // remaining angle is checked: pi - 0.5.
    const std::vector<Case> cases{
        {"half of a quarter turn", {0, 0, 1}, {1, 0, 0}, QUARTER_TURN / 2, 0.f, QUARTER_TURN / 2, 1.f},
        {"enough to arrive", {0, 0, 1}, {1, 0, 0}, 3.f, 0.f, 0.f, 1.f},
        {"length grows by the limit", {0, 0, 1}, {0, 0, 3}, 1.f, 1.f, 0.f, 2.f},
        {"length reaches the target's", {0, 0, 2}, {1, 0, 0}, 3.f, 5.f, 0.f, 1.f},
        {"opposite turns by the limit", {0, 0, 1}, {0, 0, -1}, 0.5f, 0.f, glm::pi<float>() - 0.5f, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const glm::vec3 turned = VectorMath::RotateTowards(c.current, c.target, c.maxRadians, c.maxMagnitude);
        EXPECT_NEAR(VectorMath::AngleBetween(turned, c.target), c.expectedAngleToTarget, 1e-3f);
        EXPECT_NEAR(glm::length(turned), c.expectedLength, TOLERANCE);
    }
}

TEST(VectorMathTest, AngleBetweenIsInRadiansAndZeroForAZeroVector) {
    EXPECT_NEAR(VectorMath::AngleBetween({0, 0, 2}, {3, 0, 0}), QUARTER_TURN, TOLERANCE);
    EXPECT_NEAR(VectorMath::AngleBetween({0, 0, 2}, {0, 0, -1}), glm::pi<float>(), TOLERANCE);
    // A zero vector has no direction, so the answer is defined as exactly 0 and must not become
    // NaN.
    EXPECT_EQ(VectorMath::AngleBetween({0, 0, 0}, {1, 0, 0}), 0.f);
}

TEST(VectorMathTest, RotateTowardsFromZeroMovesInAStraightLine) {
    // From zero there is nothing to turn, so the small angle limit has no effect: one unit of the
    // four is covered, giving (0, 0, 1).
    const glm::vec3 moved = VectorMath::RotateTowards({0, 0, 0}, {0, 0, 4}, 0.1f, 1.f);
    EXPECT_NEAR(glm::distance(moved, glm::vec3(0, 0, 1)), 0.f, TOLERANCE);
}

TEST(VectorMathTest, LookRotationPointsTheForwardAxisAlongTheDirection) {
    // The list includes directions that are not of unit length and one straight down, where the up
    // axis is parallel to the direction and cannot fix the roll.
    const std::vector<glm::vec3> directions{{1, 0, 0}, {0, 0, -2}, {1, -1, 1}, {0, -1, 0}};
    for (const glm::vec3& direction : directions) {
        const glm::quat rotation = VectorMath::LookRotation(direction);
        EXPECT_NEAR(glm::distance(rotation * glm::vec3(0, 0, 1), glm::normalize(direction)), 0.f, TOLERANCE);
    }
    // Level directions keep the up axis up.
    EXPECT_NEAR(glm::distance(VectorMath::LookRotation({1, 0, 0}) * glm::vec3(0, 1, 0), glm::vec3(0, 1, 0)), 0.f,
                TOLERANCE);
}

} // namespace
