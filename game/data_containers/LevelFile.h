// Reads level files (JSON, format 1) into level descriptions and refuses a bad file with one
// exact reason: malformed JSON, unsupported format, a missing, mistyped or unknown field, a size
// out of range, a cell outside the grid or taken twice, fewer than two waypoints, a bad face name.
// Writes descriptions back as the same text, one element a line, fields at their defaults left out.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/data_containers/LevelDescription.h"

namespace Quillmoor::DataContainers {

class LevelFile {
public:
    /// The level `text` describes; on failure nothing, with `error` = "<origin>: <reason>".
    static std::optional<LevelDescription> Parse(std::string_view text, const std::string& origin, std::string& error);
    /// Reads and parses the file at `path`.
    static std::optional<LevelDescription> Load(const std::filesystem::path& path, std::string& error);
    /// The file text for `level`: the same bytes for the same description on every machine.
    static std::string Format(const LevelDescription& level);
};

} // namespace Quillmoor::DataContainers
