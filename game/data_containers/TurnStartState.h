// How the round stood when a roll began: the waypoint the character stood on, its pose, and the
// stars still waiting to be picked up. Taking the roll back puts all of it back.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"

namespace Quillmoor::Components {
class CWaypointCube;
}

namespace Quillmoor::DataContainers {

struct TurnStartState {
    /// Index into the level's PlayerWaypoints of the waypoint the character stood on.
    int32_t Waypoint = 0;
    glm::vec3 CharacterPosition{0.f};
    glm::quat CharacterRotation{1.f, 0.f, 0.f, 0.f};
    /// Waypoint cubes whose star had not been touched yet.
    std::vector<Engine::Ref<Components::CWaypointCube>> StarsLeft;
};

} // namespace Quillmoor::DataContainers
