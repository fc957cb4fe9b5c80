// Declaration of names by which groups of systems are enabled, disabled or awaited together.
// Tags add up: those of every declaration, the inherited ones first, without duplicates.
#pragma once

#include <string>
#include <vector>

namespace Bramblekit::Core::ECS {

struct SystemTags {
    std::vector<std::string> tags;
};

} // namespace Bramblekit::Core::ECS
