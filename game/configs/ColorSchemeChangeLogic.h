// How the colour scheme manager changes schemes, with the names configuration files use.
#pragma once

#include <cstdint>

#include "framework/utilities/EnumTable.h"

namespace Quillmoor::Configs {

enum class ColorSchemeChangeLogic : int32_t {
    RandomEveryLevel = 0,
    RandomEveryXCompletedLevels = 1,
    ChangeWithLevelProgression = 2,
};

inline constexpr Bramblekit::Utilities::EnumTable<ColorSchemeChangeLogic, 3> COLOR_SCHEME_CHANGE_LOGIC_NAMES{{{
    {ColorSchemeChangeLogic::RandomEveryLevel, "RandomEveryLevel"},
    {ColorSchemeChangeLogic::RandomEveryXCompletedLevels, "RandomEveryXCompletedLevels"},
    {ColorSchemeChangeLogic::ChangeWithLevelProgression, "ChangeWithLevelProgression"},
}}};

} // namespace Quillmoor::Configs
