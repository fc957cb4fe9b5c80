#include "game/ui/FingerSprites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace Quillmoor::UI {

namespace {

// The outline colour: the dark text colour of the game's style.
constexpr glm::vec3 OUTLINE{30.f, 42.f, 58.f};
constexpr glm::vec3 FILL{255.f, 255.f, 255.f};

/// Distance from `p` to a capsule from `a` to `b` of radius `r`.
float Capsule(glm::vec2 p, glm::vec2 a, glm::vec2 b, float r) {
    const glm::vec2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.f, 1.f);
    return glm::length(p - a - ab * t) - r;
}

/// Distance from `p` to a box of half size `half` around `centre` with corners of radius `r`.
float RoundedBox(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float r) {
    const glm::vec2 q = glm::abs(p - centre) - half + glm::vec2(r);
    return glm::length(glm::max(q, glm::vec2(0.f))) + std::min(std::max(q.x, q.y), 0.f) - r;
}

/// How much of a pixel lies inside a shape whose distance at its centre is `d`.
float Coverage(float d) {
    return std::clamp(0.5f - d, 0.f, 1.f);
}

} // namespace

// Shapes are laid out in sprite pixels with y down, as the rows are stored.
float FingerSprites::HandDistance(glm::vec2 p) {
    float d = Capsule(p, {104.f, 44.f}, {104.f, 132.f}, 21.f);            // index finger, pointing up
    d = std::min(d, RoundedBox(p, {134.f, 182.f}, {50.f, 46.f}, 24.f));   // palm
    d = std::min(d, Capsule(p, {146.f, 124.f}, {146.f, 150.f}, 18.f));    // middle finger, folded
    d = std::min(d, Capsule(p, {177.f, 132.f}, {177.f, 156.f}, 17.f));    // ring finger, folded
    d = std::min(d, Capsule(p, {72.f, 176.f}, {58.f, 148.f}, 17.f));      // thumb
    return std::min(d, RoundedBox(p, {134.f, 228.f}, {44.f, 16.f}, 8.f)); // cuff
}

float FingerSprites::HandCreases(glm::vec2 p) {
    float d = Capsule(p, {126.f, 122.f}, {126.f, 150.f}, 2.5f);
    d = std::min(d, Capsule(p, {162.f, 132.f}, {162.f, 156.f}, 2.5f));
    return std::min(d, Capsule(p, {92.f, 212.f}, {176.f, 212.f}, 2.5f));
}

float FingerSprites::RingDistance(glm::vec2 p) {
    return std::abs(glm::length(p - glm::vec2(SIZE * 0.5f)) - 96.f) - 12.f;
}

template <class Distance, class Crease>
std::shared_ptr<Engine::Sprite> FingerSprites::Draw(const char* name, Distance distance, Crease crease) {
    std::vector<std::uint8_t> rgba(size_t(SIZE) * SIZE * 4, 0);
    // One sample at each pixel's centre: the distance gives the edges their anti-aliasing.
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            const glm::vec2 p(float(x) + 0.5f, float(y) + 0.5f);
            const float d = distance(p);
            const float covered = Coverage(d - STROKE);
            if (covered <= 0.f) {
                continue;
            }
            const float fill = Coverage(d) / covered * (1.f - Coverage(crease(p)));
            const glm::vec3 colour = FILL * fill + OUTLINE * (1.f - fill);
            std::uint8_t* out = &rgba[(size_t(y) * SIZE + size_t(x)) * 4];
            out[0] = std::uint8_t(std::lround(colour.r));
            out[1] = std::uint8_t(std::lround(colour.g));
            out[2] = std::uint8_t(std::lround(colour.b));
            out[3] = std::uint8_t(std::lround(covered * 255.f));
        }
    }
    return Engine::Sprite::FromPixels(name, SIZE, SIZE, std::move(rgba));
}

const std::shared_ptr<Engine::Sprite>& FingerSprites::Hand() {
    static const std::shared_ptr<Engine::Sprite> hand = Draw("TutorHand", &HandDistance, &HandCreases);
    return hand;
}

const std::shared_ptr<Engine::Sprite>& FingerSprites::PressRing() {
    static const std::shared_ptr<Engine::Sprite> ring =
        Draw("TutorPressRing", &RingDistance, [](glm::vec2) { return 1e9f; });
    return ring;
}

} // namespace Quillmoor::UI
