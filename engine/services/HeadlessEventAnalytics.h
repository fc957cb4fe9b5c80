// The event analytics service of headless runs and tests: sends nothing and records every event
// with its parameters, and how often sending was asked for, so tests can read the game's reports.
#pragma once

#include <string>
#include <vector>

#include "engine/services/IEventAnalytics.h"

namespace Engine {

class HeadlessEventAnalytics final : public IEventAnalytics {
public:
    struct Event {
        bool operator==(const Event&) const = default;

        std::string name;
        AnalyticsParameters parameters;
    };

    void ReportEvent(std::string_view name, const AnalyticsParameters& parameters) override;
    void SendBufferedEvents() override { ++_sends; }

    const std::vector<Event>& Events() const { return _events; }
    /// Times sending was asked for.
    int Sends() const { return _sends; }

private:
    std::vector<Event> _events;
    int _sends = 0;
};

} // namespace Engine
