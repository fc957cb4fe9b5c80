// The event analytics service: named events with ordered parameters, buffered until the caller
// asks for them to be sent. Headless runs record them; game runs with a data folder also append
// them to a JSON-lines file there.
#pragma once

#include <string_view>

#include "engine/services/AnalyticsParameters.h"

namespace Engine {

class IEventAnalytics {
public:
    virtual ~IEventAnalytics() = default;

    virtual void ReportEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
    /// Sends every event reported so far at once.
    virtual void SendBufferedEvents() = 0;
};

} // namespace Engine
