// The keys under which picture components list a colour or sprite per colour scheme, and how the
// colour scheme manager changes schemes; with their names in configuration files and logs.
#pragma once

#include <cstdint>

#include "game/configs/EnumTable.h"

namespace Quillmoor::Configs {

enum class ColorSchemes : int32_t {
    None = 0,
    ColorScheme1 = 1,
    ColorScheme2 = 2,
    ColorScheme3 = 3,
    ColorScheme4 = 4,
    ColorScheme5 = 5,
};

enum class ColorSchemeChangeLogic : int32_t {
    RandomEveryLevel = 0,
    RandomEveryXCompletedLevels = 1,
    ChangeWithLevelProgression = 2,
};

inline constexpr EnumTable<ColorSchemes, 6> COLOR_SCHEMES_NAMES{{{
    {ColorSchemes::None, "None"},
    {ColorSchemes::ColorScheme1, "ColorScheme1"},
    {ColorSchemes::ColorScheme2, "ColorScheme2"},
    {ColorSchemes::ColorScheme3, "ColorScheme3"},
    {ColorSchemes::ColorScheme4, "ColorScheme4"},
    {ColorSchemes::ColorScheme5, "ColorScheme5"},
}}};

inline constexpr EnumTable<ColorSchemeChangeLogic, 3> COLOR_SCHEME_CHANGE_LOGIC_NAMES{{{
    {ColorSchemeChangeLogic::RandomEveryLevel, "RandomEveryLevel"},
    {ColorSchemeChangeLogic::RandomEveryXCompletedLevels, "RandomEveryXCompletedLevels"},
    {ColorSchemeChangeLogic::ChangeWithLevelProgression, "ChangeWithLevelProgression"},
}}};

} // namespace Quillmoor::Configs
