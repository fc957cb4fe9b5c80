// The six faces of a rolling cube, in the cube's own frame: Top +y, Bottom -y, Left -x, Right +x,
// Front -z (toward the bottom of the grid), Back +z. Stored as 32-bit values in this order.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/vec3.hpp>

namespace Quillmoor::Components {

enum class CubeSides : int32_t { Left = 0, Right = 1, Top = 2, Bottom = 3, Front = 4, Back = 5 };

inline constexpr std::array<CubeSides, 6> ALL_CUBE_SIDES = {CubeSides::Left,   CubeSides::Right, CubeSides::Top,
                                                            CubeSides::Bottom, CubeSides::Front, CubeSides::Back};

std::string_view ToString(CubeSides side);
/// The side named `name` ("Top", "Left", …); nothing for any other text.
std::optional<CubeSides> CubeSideFromName(std::string_view name);
/// Unit vector from the cube's centre toward the face, in the cube's own frame.
glm::vec3 CubeSideNormal(CubeSides side);

} // namespace Quillmoor::Components
