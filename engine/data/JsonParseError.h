// Why JSON text could not be read: the byte where reading stopped (counted from 1, as the JSON
// library counts) and the reason in words.
#pragma once

#include <cstddef>
#include <string>

namespace Engine {

struct JsonParseError {
    size_t byte = 0;
    std::string reason;
};

} // namespace Engine
