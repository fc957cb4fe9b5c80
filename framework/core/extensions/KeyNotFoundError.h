// The failure of a lookup that found no entry for its key or position.
#pragma once

#include <stdexcept>

namespace Bramblekit::Core::Extensions {

class KeyNotFoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Bramblekit::Core::Extensions
