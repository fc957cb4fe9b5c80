/*
 * Tries the candidate folders from the most explicit to the most general and returns the first
 * that fits. Only the installed folder and the source tree are tested on disk; the caller's folder
 * and the final default are returned unchecked.
 */
#include "game/app_core/AssetLocation.h"

#include <system_error>

#include "engine/data/AssetDatabase.h"

namespace Quillmoor::AppCore {

std::filesystem::path AssetLocation::Find(const std::string& explicitFolder) {
    if (!explicitFolder.empty()) {
        return explicitFolder;
    }
    std::error_code error;
    const std::filesystem::path executable = RunningExecutable();
    if (!executable.empty()) {
        const std::filesystem::path installed = BesideExecutable(executable);
        // Asks for the config folder inside, so a share folder without it is passed over; the
        // error_code overload gives false for a missing path instead of throwing.
        if (std::filesystem::is_directory(installed / "config", error)) {
            return installed;
        }
    }
    // The executable's path has its links resolved; the build folder's gets the same.
    const std::filesystem::path buildFolder = std::filesystem::weakly_canonical(QUILLMOOR_BUILD_FOLDER, error);
    if (IsInside(executable, buildFolder) && std::filesystem::is_directory(QUILLMOOR_SOURCE_ASSETS, error)) {
        return QUILLMOOR_SOURCE_ASSETS;
    }
    return Engine::AssetDatabase::DEFAULT_FOLDER;
}

bool AssetLocation::IsInside(const std::filesystem::path& file, const std::filesystem::path& folder) {
    const std::filesystem::path relative = file.lexically_normal().lexically_relative(folder.lexically_normal());
    // Compares whole path components: /a/build/bin/game in /a/build gives bin/game and is inside,
    // while /a/build2/game gives ../build2/game and is not. An empty relative path means the two
    // cannot be related.
    return !file.empty() && !relative.empty() && *relative.begin() != "..";
}

std::filesystem::path AssetLocation::BesideExecutable(const std::filesystem::path& executable) {
    return (executable.parent_path() / INSTALLED_FOLDER).lexically_normal();
}

std::filesystem::path AssetLocation::RunningExecutable() {
    std::error_code error;
    // Linux keeps a link to the running program here; where it cannot be read, the empty path
    // makes Find skip both places that depend on the executable.
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : path;
}

} // namespace Quillmoor::AppCore
