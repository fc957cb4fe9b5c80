// The progression analytics service of headless runs and tests: records whether it was
// initialised and every progression event in order.
#pragma once

#include <string>
#include <vector>

#include "engine/services/IProgressionAnalytics.h"

namespace Engine {

class HeadlessProgressionAnalytics final : public IProgressionAnalytics {
public:
    struct Event {
        bool operator==(const Event&) const = default;

        ProgressionStatus status = ProgressionStatus::Start;
        std::string progression;
    };

    void Initialize() override { ++_initializations; }
    void NewProgressionEvent(ProgressionStatus status, std::string_view progression) override {
        _events.push_back({status, std::string(progression)});
    }

    const std::vector<Event>& Events() const { return _events; }
    int Initializations() const { return _initializations; }

private:
    std::vector<Event> _events;
    int _initializations = 0;
};

} // namespace Engine
