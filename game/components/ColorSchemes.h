// The keys under which picture components list a colour or sprite per colour scheme (each scheme
// names its key), with their names in configuration files and logs.
#pragma once

#include <cstdint>

#include "framework/utilities/EnumTable.h"

namespace Quillmoor::Components {

enum class ColorSchemes : int32_t {
    None = 0,
    ColorScheme1 = 1,
    ColorScheme2 = 2,
    ColorScheme3 = 3,
    ColorScheme4 = 4,
    ColorScheme5 = 5,
};

inline constexpr Bramblekit::Utilities::EnumTable<ColorSchemes, 6> COLOR_SCHEMES_NAMES{{{
    {ColorSchemes::None, "None"},
    {ColorSchemes::ColorScheme1, "ColorScheme1"},
    {ColorSchemes::ColorScheme2, "ColorScheme2"},
    {ColorSchemes::ColorScheme3, "ColorScheme3"},
    {ColorSchemes::ColorScheme4, "ColorScheme4"},
    {ColorSchemes::ColorScheme5, "ColorScheme5"},
}}};

} // namespace Quillmoor::Components
