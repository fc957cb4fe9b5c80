// What a run's start-up must have, and its verdict on a run: the asset folder must hold the
// configuration folder before anything boots, and a run that ends without having finished its
// start-up has failed, for a reason given in one line.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Quillmoor::AppCore {

class StartUpCheck {
public:
    /// One line naming what the asset folder lacks; nothing when it holds a configuration folder.
    static std::optional<std::string> MissingAssets(const std::filesystem::path& assetFolder);
    /// For a run that ended after `frames` frames: one line saying why start-up did not finish,
    /// or nothing when it did (`initialized`).
    static std::optional<std::string> Verdict(bool initialized, long frames);
};

} // namespace Quillmoor::AppCore
