#include "engine/services/FileEventAnalytics.h"

#include <string>

namespace Engine {

void FileEventAnalytics::ReportEvent(std::string_view name, const AnalyticsParameters& parameters) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) {
        std::visit([&params, &key](const auto& v) { params[key] = v; }, value);
    }
    nlohmann::ordered_json line;
    line["service"] = "events";
    line["name"] = std::string(name);
    line["params"] = std::move(params);
    _file->Append(line);
}

} // namespace Engine
