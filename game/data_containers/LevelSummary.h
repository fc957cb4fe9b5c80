// What the level list shows of one level: its name (the key of its best result) and its par,
// when it has one.
#pragma once

#include <optional>
#include <string>

namespace Quillmoor::DataContainers {

struct LevelSummary {
    std::string name;
    std::optional<int> par;
};

} // namespace Quillmoor::DataContainers
