// The named easing presets of the curves configuration. Assets and log lines name them by their
// enumeration names ("EaseInOut").
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string_view>

namespace Quillmoor::Configs {

enum class CurveType : int32_t { EaseInOut = 0, SlowIn = 1, FastIn = 2 };

/// "EaseInOut", "SlowIn" or "FastIn"; the number for a value outside the enumeration.
std::ostream& operator<<(std::ostream& out, CurveType type);
/// The preset named `name` exactly; nothing for any other text.
std::optional<CurveType> CurveTypeFromName(std::string_view name);

} // namespace Quillmoor::Configs
