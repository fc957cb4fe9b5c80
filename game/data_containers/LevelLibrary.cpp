/*
 * Turns a list of level file names into the levels of a run. Load passes each name through
 * PathInFolder and then LevelFile::Load, and keeps what comes through both in the order given. A
 * name that fails either step is logged and skipped, so an index into the library counts accepted
 * levels and can differ from the index in the list of names.
 */
#include "game/data_containers/LevelLibrary.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Format.h"
#include "engine/core/Logger.h"

#include "game/data_containers/LevelFile.h"

namespace Quillmoor::DataContainers {

std::optional<std::filesystem::path> LevelLibrary::PathInFolder(const std::filesystem::path& folder,
                                                                const std::string& name) {
    const std::filesystem::path relative(name);
    // Joining an absolute path to the folder would drop the folder. Whole path parts are compared,
    // so "a..b" is accepted, while "x/../y" is refused although it ends up inside.
    if (name.empty() || relative.has_root_path() ||
        std::any_of(relative.begin(), relative.end(), [](const auto& part) { return part == ".."; })) {
        return std::nullopt;
    }
    // A link inside the folder may still lead out of it; where the file really is decides.
    std::error_code error;
    const std::filesystem::path root = std::filesystem::weakly_canonical(folder, error);
    const std::filesystem::path file = std::filesystem::weakly_canonical(folder / relative, error);
    if (error) {
        return std::nullopt;
    }
    // Comparing part by part keeps "/data/levels2/a" out of "/data/levels", which a plain text
    // prefix would let in. A name such as "." resolves to the folder itself and is refused too.
    const auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    if (rootEnd != root.end() || fileAt == file.end()) {
        return std::nullopt;
    }
    return folder / relative;
}

LevelLibrary LevelLibrary::Load(const std::filesystem::path& folder, const std::vector<std::string>& files) {
    LevelLibrary library;
    for (const std::string& file : files) {
        const std::optional<std::filesystem::path> path = PathInFolder(folder, file);
        if (!path) {
            Engine::Logger::Error(Engine::Format("{0}: the level \"{1}\" is refused: a level is named by a file "
                                                 "inside this folder",
                                                 folder.string(), file));
            continue;
        }
        std::string error;
        if (auto level = LevelFile::Load(*path, error)) {
            library._levels.push_back(std::move(*level));
        } else {
            Engine::Logger::Error(error);
        }
    }
    return library;
}

LevelLibrary LevelLibrary::Of(std::vector<LevelDescription> levels) {
    LevelLibrary library;
    library._levels = std::move(levels);
    return library;
}

} // namespace Quillmoor::DataContainers
