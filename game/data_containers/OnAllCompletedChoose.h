// How a level is chosen once the player's progress has passed the end of the level list.
#pragma once

#include <cstdint>

namespace Quillmoor::DataContainers {

enum class OnAllCompletedChoose : int32_t { RandomFromAll = 0, LoopAll = 1, RandomFromInterval = 2, LoopInterval = 3 };

} // namespace Quillmoor::DataContainers
