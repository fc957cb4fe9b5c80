/*
 * Writes progression events as JSON objects whose keys keep the order they are assigned in.
 */
#include "engine/services/FileProgressionAnalytics.h"

#include <string>

namespace Engine {

void FileProgressionAnalytics::NewProgressionEvent(ProgressionStatus status, std::string_view progression) {
    nlohmann::ordered_json line;
    line["service"] = "progression";
    line["status"] = std::string(ProgressionStatusText(status));
    line["name"] = std::string(progression);
    _file->Append(line);
    // Also covers event lines waiting in a shared file.
    _file->Flush();
}

} // namespace Engine
