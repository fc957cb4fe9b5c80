// The sound and music kinds the sound manager plays by name, and their names in configuration
// files and logs. The game's other sounds are named entries of the sounds configuration.
#pragma once

#include <cstdint>

#include "framework/utilities/EnumTable.h"

namespace Quillmoor::Configs {

enum class SoundTypes : int32_t { UIButtonClick = 0, PlaceHolder1 = 1, PlaceHolder2 = 2, PlaceHolder3 = 3 };
enum class MusicTypes : int32_t { DefaultMusic = 0 };

inline constexpr Bramblekit::Utilities::EnumTable<SoundTypes, 4> SOUND_TYPES_NAMES{{{
    {SoundTypes::UIButtonClick, "UIButtonClick"},
    {SoundTypes::PlaceHolder1, "PlaceHolder1"},
    {SoundTypes::PlaceHolder2, "PlaceHolder2"},
    {SoundTypes::PlaceHolder3, "PlaceHolder3"},
}}};
inline constexpr Bramblekit::Utilities::EnumTable<MusicTypes, 1> MUSIC_TYPES_NAMES{
    {{{MusicTypes::DefaultMusic, "DefaultMusic"}}}};

} // namespace Quillmoor::Configs
