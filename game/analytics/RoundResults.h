// How a round ended, as the analytics report it.
#pragma once

#include <cstdint>

namespace Quillmoor::Analytics {

enum class RoundResults : int32_t { Win = 0, Lose = 1, Leave = 2 };

} // namespace Quillmoor::Analytics
