// Writes every analytics event as one line of a JSON-lines file:
// {"service":"events","name":…,"params":{…}} with the parameters in the order they were given.
#pragma once

#include <memory>

#include "engine/services/IEventAnalytics.h"
#include "engine/services/JsonLinesFile.h"

namespace Engine {

class FileEventAnalytics final : public IEventAnalytics {
public:
    explicit FileEventAnalytics(std::shared_ptr<JsonLinesFile> file) : _file(std::move(file)) {}

    void ReportEvent(std::string_view name, const AnalyticsParameters& parameters) override;
    void SendBufferedEvents() override { _file->Flush(); }

private:
    std::shared_ptr<JsonLinesFile> _file;
};

} // namespace Engine
