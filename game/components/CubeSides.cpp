/*
 * Maps cube faces to their names and back, and to unit normals; both name lookups share one table.
 */
#include "game/components/CubeSides.h"

namespace Quillmoor::Components {

namespace {
// Indexed by the enum's value, so the order must match CubeSides: Front is 4 and picks the fifth
// entry.
constexpr std::array<std::string_view, 6> NAMES = {"Left", "Right", "Top", "Bottom", "Front", "Back"};
} // namespace

std::string_view ToString(CubeSides side) {
    return NAMES[static_cast<size_t>(side)];
}

std::optional<CubeSides> CubeSideFromName(std::string_view name) {
    for (CubeSides side : ALL_CUBE_SIDES) {
        // The match is exact and case-sensitive: "Top" gives a side, "top" gives nothing.
        if (ToString(side) == name) {
            return side;
        }
    }
    return std::nullopt;
}

glm::vec3 CubeSideNormal(CubeSides side) {
    switch (side) {
    case CubeSides::Left:
        return {-1.f, 0.f, 0.f};
    case CubeSides::Right:
        return {1.f, 0.f, 0.f};
    case CubeSides::Top:
        return {0.f, 1.f, 0.f};
    case CubeSides::Bottom:
        return {0.f, -1.f, 0.f};
    case CubeSides::Front:
        return {0.f, 0.f, -1.f};
    case CubeSides::Back:
        return {0.f, 0.f, 1.f};
    }
    // Reached only by a value outside the six faces, which gets the same vector as Top.
    return {0.f, 1.f, 0.f};
}

} // namespace Quillmoor::Components
