// How a level is chosen once the player's progress has passed the end of the level list. Generated
// makes level N from seed N instead of playing a listed one, so the levels never run out.
#pragma once

#include <cstdint>

namespace Quillmoor::DataContainers {

enum class OnAllCompletedChoose : int32_t {
    RandomFromAll = 0,
    LoopAll = 1,
    RandomFromInterval = 2,
    LoopInterval = 3,
    Generated = 4
};

} // namespace Quillmoor::DataContainers
