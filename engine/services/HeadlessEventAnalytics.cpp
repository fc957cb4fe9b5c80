/*
 * Stores every reported event under its own copy of the name, in call order.
 */
#include "engine/services/HeadlessEventAnalytics.h"

namespace Engine {

void HeadlessEventAnalytics::ReportEvent(std::string_view name, const AnalyticsParameters& parameters) {
    _events.push_back({std::string(name), parameters});
}

} // namespace Engine
