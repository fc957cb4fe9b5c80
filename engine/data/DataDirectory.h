// Finds and creates the folder that holds the player's data: a folder named on the command line,
// else $QUILLMOOR_DATA_DIR, else $XDG_DATA_HOME/quillmoor, else ~/.local/share/quillmoor.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Engine {

class DataDirectory {
public:
    static constexpr const char* APP_FOLDER = "quillmoor";
    static constexpr const char* OVERRIDE_VARIABLE = "QUILLMOOR_DATA_DIR";

    /// The folder, created if missing. Nothing (and one error line) when no folder is known or it
    /// cannot be created. Paths from the environment are only ever used as folders.
    static std::optional<std::filesystem::path> Resolve(std::string_view overrideDir = {});
    /// The folder `Resolve` would use, without creating it; empty when none is known.
    static std::filesystem::path Locate(std::string_view overrideDir = {});
};

} // namespace Engine
