// What a run's start-up must have, and its verdict on a run: the asset folder must hold the
// configuration folder, a data folder named on the command line must be usable and a level file
// to play must load, before anything boots; a run that ends without having finished its start-up
// has failed, for a reason given in one line.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Quillmoor::AppCore {

class StartUpCheck {
public:
    /// One line naming what the asset folder lacks; nothing when it holds a configuration folder.
    static std::optional<std::string> MissingAssets(const std::filesystem::path& assetFolder);
    /// One line when the data folder named by `dataDir` cannot be created; nothing when it can or
    /// none is named (the usual folder missing leaves a run that keeps its data in memory).
    static std::optional<std::string> UnusableDataFolder(const std::string& dataDir);
    /// One line saying why the level file `file` does not load; nothing when it does.
    static std::optional<std::string> UnreadableLevel(const std::string& file);
    /// For a run that ended after `frames` frames: one line saying why start-up did not finish,
    /// or nothing when it did (`initialized`).
    static std::optional<std::string> Verdict(bool initialized, long frames);
};

} // namespace Quillmoor::AppCore
