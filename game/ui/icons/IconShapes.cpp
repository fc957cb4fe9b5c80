/*
 * Computes signed distances from a point to simple shapes: negative inside, zero on the edge,
 * positive outside, in the units of the arguments. The shapes build on one another: a stroke is
 * the distance to its centre line less half the width, and Arc falls back on Ring, Outline on
 * Polygon. No state is kept between calls.
 */
#include "game/ui/icons/IconShapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace Quillmoor::UI::Icons {

namespace {

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    // The share of the way from a to b that lies nearest p, held to the ends. A segment of no
    // length takes 0, which leaves the distance to a and avoids dividing by zero.
    const float t = length2 > 0.f ? std::clamp(glm::dot(p - a, ab) / length2, 0.f, 1.f) : 0.f;
    return glm::length(p - a - ab * t);
}

// With y pointing down, 90 degrees is the point below the centre, so angles grow clockwise.
glm::vec2 OnCircle(glm::vec2 centre, float radius, float degrees) {
    const float angle = glm::radians(degrees);
    return centre + radius * glm::vec2(std::cos(angle), std::sin(angle));
}

} // namespace

float IconShapes::Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float width) {
    return SegmentDistance(p, a, b) - width * 0.5f;
}

float IconShapes::Ring(glm::vec2 p, glm::vec2 centre, float radius, float width) {
    // Radius 10 and width 4: a point 11 from the centre gives 1 - 2 = -1, inside the stroke.
    return std::abs(glm::length(p - centre) - radius) - width * 0.5f;
}

float IconShapes::Disc(glm::vec2 p, glm::vec2 centre, float radius) {
    return glm::length(p - centre) - radius;
}

float IconShapes::Arc(glm::vec2 p, glm::vec2 centre, float radius, float fromDegrees, float toDegrees, float width) {
    const glm::vec2 d = p - centre;
    float angle = glm::degrees(std::atan2(d.y, d.x));
    // The angle nearest the arc's middle, so arcs across the ±180° seam work too.
    const float middle = (fromDegrees + toDegrees) * 0.5f;
    // For an arc from 150 to 210 the middle is 180, so an angle of -170 becomes 190 and falls
    // within it.
    while (angle < middle - 180.f) {
        angle += 360.f;
    }
    while (angle > middle + 180.f) {
        angle -= 360.f;
    }
    // Needs fromDegrees no greater than toDegrees; otherwise no angle passes and only the end caps
    // remain.
    if (angle >= fromDegrees && angle <= toDegrees) {
        return Ring(p, centre, radius, width);
    }
    // Beyond the ends the nearer end point counts, which makes the caps round.
    const float toEnds = std::min(glm::length(p - OnCircle(centre, radius, fromDegrees)),
                                  glm::length(p - OnCircle(centre, radius, toDegrees)));
    return toEnds - width * 0.5f;
}

float IconShapes::Polygon(glm::vec2 p, const std::vector<glm::vec2>& points) {
    float distance = std::numeric_limits<float>::max();
    bool inside = false;
    // j starts at the last point, so the first edge closes the polygon. With no points the loop is
    // skipped and the result is the largest float, outside everywhere.
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const glm::vec2 a = points[j];
        const glm::vec2 b = points[i];
        distance = std::min(distance, SegmentDistance(p, a, b));
        // Even-odd crossing of a ray to the right.
        if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) {
            // An odd number of crossings means inside. The test on y rules out level edges, so the
            // division above is never by zero.
            inside = !inside;
        }
    }
    return inside ? -distance : distance;
}

float IconShapes::Outline(glm::vec2 p, const std::vector<glm::vec2>& points, float width) {
    // The stroke is centred on the edge, half its width on either side.
    return std::abs(Polygon(p, points)) - width * 0.5f;
}

float IconShapes::RoundedBox(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float radius) {
    // q is measured from the corner circle's centre. With half (20, 10), radius 4 and an offset of
    // (18, 5), q is (2, -1) and the result 2 + 0 - 4 = -2: two units inside the right edge.
    const glm::vec2 q = glm::abs(p - centre) - half + glm::vec2(radius);
    return glm::length(glm::max(q, glm::vec2(0.f))) + std::min(std::max(q.x, q.y), 0.f) - radius;
}

} // namespace Quillmoor::UI::Icons
