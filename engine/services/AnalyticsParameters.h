// The parameters of one analytics event: keys with whole-number, flag or text values, kept in the
// order the caller added them, because that order is what the services receive and show.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

using AnalyticsValue = std::variant<int32_t, bool, std::string>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

} // namespace Engine
