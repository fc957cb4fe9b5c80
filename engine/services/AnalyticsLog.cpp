/*
 * Opens one JSON-lines file and hands it to two new services, which share ownership of it.
 */
#include "engine/services/AnalyticsLog.h"

#include <memory>

#include "engine/services/EventAnalytics.h"
#include "engine/services/FileEventAnalytics.h"
#include "engine/services/FileProgressionAnalytics.h"
#include "engine/services/JsonLinesFile.h"
#include "engine/services/ProgressionAnalytics.h"

namespace Engine {

bool AnalyticsLog::InstallIn(const std::filesystem::path& folder) {
    std::shared_ptr<JsonLinesFile> file = JsonLinesFile::Open(folder / FILE_NAME);
    // Returning before either Adopt keeps both current services, so a failed open cannot replace
    // just one of them.
    if (!file) {
        return false;
    }
    EventAnalytics::Adopt(std::make_unique<FileEventAnalytics>(file));
    ProgressionAnalytics::Adopt(std::make_unique<FileProgressionAnalytics>(file));
    return true;
}

} // namespace Engine
