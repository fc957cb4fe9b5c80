// One stored preference: a 32-bit integer, a 32-bit float or a string. A key holds exactly one
// of these kinds at a time.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace Engine {

using PreferenceValue = std::variant<int32_t, float, std::string>;

} // namespace Engine
