// The level tool's `generate` command: reads --seed, --par and --size, and prints the level the
// generator makes for them as a level file, or says why there is none.
//   quillmoor-levels generate --seed S --par N [--size WxH]
// Exit 0 with the file on standard output, 1 when no level was found, 2 on bad options.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/utilities/LevelGenerator.h"

namespace Quillmoor::Tools {

class GenerateCommand {
public:
    static int Run(const std::vector<std::string>& args);
    /// The generator options `args` give; nothing when one is missing, unknown or out of range.
    static std::optional<Utilities::GeneratorOptions> Parse(const std::vector<std::string>& args);
};

} // namespace Quillmoor::Tools
