// The haptic feedback kinds the game offers, and their names in configuration files and logs.
#pragma once

#include <cstdint>

#include "framework/utilities/EnumTable.h"

namespace Quillmoor::Configs {

enum class VibrationsTypes : int32_t { UIButtonClick = 0, RoundWin = 1, RoundLose = 2 };

inline constexpr Bramblekit::Utilities::EnumTable<VibrationsTypes, 3> VIBRATIONS_TYPES_NAMES{{{
    {VibrationsTypes::UIButtonClick, "UIButtonClick"},
    {VibrationsTypes::RoundWin, "RoundWin"},
    {VibrationsTypes::RoundLose, "RoundLose"},
}}};

} // namespace Quillmoor::Configs
