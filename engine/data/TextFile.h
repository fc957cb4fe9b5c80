// Reads the whole of a file that comes from outside the program (a configuration asset, a level)
// without trusting it: only a regular file, opened so that a FIFO or a device can neither block
// nor stream for ever, and no larger than a cap.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

class TextFile {
public:
    /// The cap for configuration assets and level files: far above any real one.
    static constexpr size_t MAX_ASSET_BYTES = size_t(1) << 20;

    /// The file's bytes; nothing, with `error` saying why, when it cannot be opened, is not a
    /// regular file or holds more than `maxBytes`.
    static std::optional<std::string> Read(const std::filesystem::path& file, size_t maxBytes, std::string& error);
};

} // namespace Engine
