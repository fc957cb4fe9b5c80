/*
 * Turns the command line into run settings, and makes and later clears the store's folder. Whether
 * --dir was given decides the clearing: a given folder is never deleted, a temporary one only
 * after a pass.
 */
#include "TrialOptions.h"

#include <cstdio>
#include <random>
#include <string>

#include "TrialTools.h"

namespace PrefsCrashTest {

std::optional<TrialOptions> TrialOptions::Parse(int argc, char** argv, int defaultKills) {
    TrialOptions options;
    options.kills = defaultKills;
    options.seed = std::random_device{}();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        unsigned long number = 0;
        if (arg == "--kills" && value && TrialTools::ParseNumber(value, 1'000'000, number) && number > 0) {
            options.kills = static_cast<int>(number);
        } else if (arg == "--seed" && value && TrialTools::ParseNumber(value, UINT32_MAX, number)) {
            options.seed = static_cast<uint32_t>(number);
        } else if (arg == "--dir" && value) {
            options.dir = value;
        } else {
            return std::nullopt;
        }
        // Steps over the value; the loop's own step passes the option name.
        ++i;
    }
    return options;
}

std::filesystem::path TrialOptions::Folder(const std::string& prefix) const {
    // Without --dir a second call makes another folder, so callers must keep the path and hand the
    // same one to Tidy.
    const std::filesystem::path folder = dir ? *dir : TrialTools::MakeTempFolder(prefix);
    std::filesystem::create_directories(folder);
    return folder;
}

void TrialOptions::Tidy(const std::filesystem::path& folder, bool passed) const {
    if (!passed) {
        std::printf("store kept in %s\n", folder.string().c_str());
    } else if (!dir) {
        std::filesystem::remove_all(folder);
    }
}

} // namespace PrefsCrashTest
