// The command line the kill-and-check programs share: how many kills, the seed of their random
// moments, and an optional folder to keep the store in.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace PrefsCrashTest {

struct TrialOptions {
    int kills = 0;
    uint32_t seed = 0;
    /// Keep the store here instead of in a fresh temporary folder.
    std::optional<std::filesystem::path> dir;

    /// Reads --kills N, --seed S and --dir DIR; `defaultKills` and a random seed when not given;
    /// nothing on an unknown option or a bad value.
    static std::optional<TrialOptions> Parse(int argc, char** argv, int defaultKills);

    /// The folder the run keeps its store in, made if missing: --dir, else a new temporary one
    /// named after `prefix`.
    std::filesystem::path Folder(const std::string& prefix) const;
    /// After the run: a passed run's temporary folder goes; a failed run's is kept and named.
    void Tidy(const std::filesystem::path& folder, bool passed) const;
};

} // namespace PrefsCrashTest
