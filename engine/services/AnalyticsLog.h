// Points both analytics services at one JSON-lines file in a folder, so a tester can read what a
// run reported. The services stay installed until the runtime resets.
#pragma once

#include <filesystem>

namespace Engine {

class AnalyticsLog {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";

    /// Installs the file services for `folder`/FILE_NAME; false (recorders stay) when the file
    /// cannot be opened.
    static bool InstallIn(const std::filesystem::path& folder);
};

} // namespace Engine
