// Text forms of values and positional "{0}{1}" formatting, for log lines whose exact wording
// matters. (The standard library of the toolchain has no std::format yet.)
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The text form of any streamable value; booleans read "True"/"False".
template <class T> std::string ToText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}

/// Replaces each "{n}" in `pattern` with the n-th argument; other text, a "{n}" past the last
/// argument (however many digits it has) included, is copied as it is.
std::string FormatArgs(std::string_view pattern, const std::vector<std::string>& args);

template <class... A> std::string Format(std::string_view pattern, const A&... args) {
    return FormatArgs(pattern, {ToText(args)...});
}

} // namespace Engine
