// The scene component that carries the analytics reports: Track builds each event's parameters
// in their fixed order, hands the event to the event service, asks it to send at once and, when
// the analytics manager switched it on, echoes the event to the console.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/services/AnalyticsParameters.h"

#include "game/analytics/RoundResults.h"

namespace Quillmoor::Analytics {

class AnalyticsHelper : public Engine::Component {
public:
    class Track {
    public:
        static constexpr const char* SERVICE_NAME = "EventService";

        static void LevelStart(int32_t levelNumber, const std::string& levelName, int32_t gamesPlayedCount,
                               int32_t difficulty, int32_t levelLoop, bool wasRandom);
        /// Sends "level_finish", then "level_result" for the same level and result.
        static void LevelFinish(int32_t levelNumber, const std::string& levelName, int32_t gamesPlayedCount,
                                int32_t difficulty, int32_t levelLoop, bool wasRandom, RoundResults result,
                                int32_t time);
        static void LevelResult(const std::string& levelName, RoundResults result);
        static void LevelCompleted(int32_t level);
        static void AdAvailable(const std::string& ad_type, const std::string& placement, const std::string& result,
                                int32_t connection);
        static void AdStarted(const std::string& ad_type, const std::string& placement, const std::string& result,
                              int32_t connection);
        static void AdWatch(const std::string& ad_type, const std::string& placement, const std::string& result,
                            int32_t connection, int32_t levelNumber, const std::string& levelName,
                            int32_t gamesPlayedCount, int32_t difficulty, int32_t levelLoop, bool wasRandom);

        /// The wire word of `result`; std::out_of_range ("result") for a value outside the enum.
        static std::string ParseResult(RoundResults result);
        /// Echo every event to the console from now on; the analytics manager sets it as it starts.
        static void SetLogToConsole(bool enabled) { _logToConsole = enabled; }
        /// A value as the console echo writes it: numbers in decimal, flags as True or False.
        static std::string ValueText(const Engine::AnalyticsValue& value);

    private:
        static Engine::AnalyticsParameters LevelParameters(int32_t levelNumber, const std::string& levelName,
                                                           int32_t gamesPlayedCount, int32_t difficulty,
                                                           int32_t levelLoop, bool wasRandom);
        static void ReportEvent(std::string_view eventName, const Engine::AnalyticsParameters& parameters);
        static inline bool _logToConsole = false;
    };
};

} // namespace Quillmoor::Analytics
