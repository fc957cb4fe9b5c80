// Finds and creates the folder that holds the player's data: a folder named on the command line,
// else $QUILLMOOR_DATA_DIR, else $XDG_DATA_HOME/quillmoor, else ~/.local/share/quillmoor.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class DataDirectory {
public:
    static constexpr const char* APP_FOLDER = "quillmoor";
    static constexpr const char* OVERRIDE_VARIABLE = "QUILLMOOR_DATA_DIR";

    /// The folder, created if missing. Nothing when no folder is known or it cannot be created:
    /// one error line for a folder named by the caller, one warning for the usual folder (the
    /// run then keeps its data in memory). Paths from the environment are only ever used as folders.
    static std::optional<std::filesystem::path> Resolve(std::string_view overrideDir = {});
    /// Creates `folder` and its parents; false, with `reason`, when it is not a folder after.
    static bool Create(const std::filesystem::path& folder, std::string& reason);
    /// The folder `Resolve` would use, without creating it; empty when none is known.
    static std::filesystem::path Locate(std::string_view overrideDir = {});
};

} // namespace Engine
