/*
 * Answers each start-up question with an optional line of text, where an empty optional means
 * there is nothing to report. Three checks look at the file system or load a file, and the last
 * judges a finished run from its result and frame count.
 */
#include "game/app_core/StartUpCheck.h"

#include <system_error>

#include "engine/core/Format.h"
#include "engine/data/DataDirectory.h"

#include "game/app_core/ConfigAssets.h"
#include "game/data_containers/LevelFile.h"
#include "game/utilities/StartUpFailure.h"

namespace Quillmoor::AppCore {

std::optional<std::string> StartUpCheck::MissingAssets(const std::filesystem::path& assetFolder) {
    const std::filesystem::path config = assetFolder / ConfigAssets::CONFIG_FOLDER;
    std::error_code error;
    // The overload with an error code does not throw; a path that cannot be examined gives false
    // and is reported like a missing folder.
    if (std::filesystem::is_directory(config, error)) {
        return std::nullopt;
    }
    return Engine::Format("{0}: no configuration folder; the asset folder must hold \"{1}\"", config.string(),
                          ConfigAssets::CONFIG_FOLDER);
}

std::optional<std::string> StartUpCheck::UnusableDataFolder(const std::string& dataDir) {
    if (dataDir.empty()) {
        return std::nullopt;
    }
    const std::filesystem::path folder = Engine::DataDirectory::Locate(dataDir);
    std::string reason;
    if (Engine::DataDirectory::Create(folder, reason)) {
        return std::nullopt;
    }
    return Engine::Format("cannot create the data folder {0} ({1})", folder.string(), reason);
}

std::optional<std::string> StartUpCheck::UnreadableLevel(const std::string& file) {
    std::string error;
    // Only success matters here: the loaded level is dropped and the loader's own message is
    // passed on.
    if (DataContainers::LevelFile::Load(file, error)) {
        return std::nullopt;
    }
    return error;
}

std::optional<std::string> StartUpCheck::Verdict(bool initialized, long frames) {
    if (initialized) {
        return std::nullopt;
    }
    // A recorded failure reason takes precedence over the frame count; without one, a run of 600
    // frames gives "start-up did not finish in 600 frames".
    if (const std::optional<std::string>& reason = Utilities::StartUpFailure::Reason()) {
        return "start-up failed: " + *reason;
    }
    return Engine::Format("start-up did not finish in {0} frames", frames);
}

} // namespace Quillmoor::AppCore
