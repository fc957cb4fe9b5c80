// One stored preference: a 32-bit integer, a 32-bit float or a string. A key holds exactly one
// of these kinds at a time.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <variant>

namespace Engine {

using PreferenceValue = std::variant<int32_t, float, std::string>;

/// Whether two values are the same stored value: the same kind, and for floats the same bits, so
/// -0.0 differs from 0.0 and a NaN is the same as itself (`==` says otherwise for both).
inline bool IsSamePreference(const PreferenceValue& a, const PreferenceValue& b) {
    const float* realA = std::get_if<float>(&a);
    const float* realB = std::get_if<float>(&b);
    if (realA && realB) {
        return std::bit_cast<uint32_t>(*realA) == std::bit_cast<uint32_t>(*realB);
    }
    return a == b;
}

} // namespace Engine
