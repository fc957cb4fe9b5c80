// Where the game's assets are: the folder named on the command line, else the installed folder
// beside the executable (../share/quillmoor), else the source tree's folder for an executable
// inside the build folder, else "assets" in the working directory.
#pragma once

#include <filesystem>
#include <string>

namespace Quillmoor::AppCore {

class AssetLocation {
public:
    /// The installed assets' folder, relative to the folder of the executable.
    static constexpr const char* INSTALLED_FOLDER = "../share/quillmoor";
    /// The window's icon, inside the asset folder.
    static constexpr const char* ICON = "icons/quillmoor-256.png";

    /// The asset folder to use; `explicitFolder` wins when it is not empty.
    static std::filesystem::path Find(const std::string& explicitFolder = {});
    /// The installed folder for an executable at `executable`, whether it exists or not.
    static std::filesystem::path BesideExecutable(const std::filesystem::path& executable);
    /// Whether `file` lies in `folder` or below it, by the paths' text (both absolute).
    static bool IsInside(const std::filesystem::path& file, const std::filesystem::path& folder);

private:
    static std::filesystem::path RunningExecutable();
};

} // namespace Quillmoor::AppCore
