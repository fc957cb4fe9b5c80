#include "engine/services/FileEventAnalytics.h"

#include <string>

namespace Engine {

void FileEventAnalytics::ReportEvent(std::string_view name, const AnalyticsParameters& parameters) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // A named entry rather than a structured binding: older compilers (the browser build's)
    // cannot capture a binding in a lambda.
    for (const auto& entry : parameters) {
        std::visit([&params, &entry](const auto& v) { params[entry.first] = v; }, entry.second);
    }
    nlohmann::ordered_json line;
    line["service"] = "events";
    line["name"] = std::string(name);
    line["params"] = std::move(params);
    _file->Append(line);
}

} // namespace Engine
