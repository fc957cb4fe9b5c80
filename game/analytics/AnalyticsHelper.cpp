/*
 * Turns level, round and video-ad happenings into named events with key/value parameters. The
 * reporting methods assemble a parameter list and end in ReportEvent, which hands it to the
 * current event service, requests a send and may echo it to the logger. The level fields of
 * level_start, level_finish and video_ads_watch come from LevelParameters, so the three stay in
 * step. Everything is static, and the one piece of state is the console flag, which governs the
 * echo but not the sending.
 */
#include "game/analytics/AnalyticsHelper.h"

#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/Logger.h"
#include "engine/services/EventAnalytics.h"

namespace Quillmoor::Analytics {

using Track = AnalyticsHelper::Track;

void Track::LevelStart(int32_t levelNumber, const std::string& levelName, int32_t gamesPlayedCount, int32_t difficulty,
                       int32_t levelLoop, bool wasRandom) {
    ReportEvent("level_start",
                LevelParameters(levelNumber, levelName, gamesPlayedCount, difficulty, levelLoop, wasRandom));
}

void Track::LevelFinish(int32_t levelNumber, const std::string& levelName, int32_t gamesPlayedCount, int32_t difficulty,
                        int32_t levelLoop, bool wasRandom, RoundResults result, int32_t time) {
    Engine::AnalyticsParameters parameters =
        LevelParameters(levelNumber, levelName, gamesPlayedCount, difficulty, levelLoop, wasRandom);
    // The round's own two fields go behind the six level fields, so the list begins exactly as in
    // level_start.
    parameters.emplace_back("result", ParseResult(result));
    parameters.emplace_back("time", time);
    ReportEvent("level_finish", parameters);
    // ParseResult has already accepted this result above; a value outside the enum throws there,
    // before either event is sent.
    LevelResult(levelName, result);
}

void Track::LevelResult(const std::string& levelName, RoundResults result) {
    // The level's name is the key here, not a value: winning a level named Bridge sends the single
    // pair Bridge = win.
    ReportEvent("level_result", {{levelName, ParseResult(result)}});
}

void Track::LevelCompleted(int32_t level) {
    ReportEvent("level_completed", {{"level", level}});
}

void Track::AdAvailable(const std::string& ad_type, const std::string& placement, const std::string& result,
                        int32_t connection) {
    ReportEvent("video_ads_available",
                {{"ad_type", ad_type}, {"placement", placement}, {"result", result}, {"connection", connection}});
}

void Track::AdStarted(const std::string& ad_type, const std::string& placement, const std::string& result,
                      int32_t connection) {
    ReportEvent("video_ads_started",
                {{"ad_type", ad_type}, {"placement", placement}, {"result", result}, {"connection", connection}});
}

void Track::AdWatch(const std::string& ad_type, const std::string& placement, const std::string& result,
                    int32_t connection, int32_t levelNumber, const std::string& levelName, int32_t gamesPlayedCount,
                    int32_t difficulty, int32_t levelLoop, bool wasRandom) {
    Engine::AnalyticsParameters parameters{
        {"ad_type", ad_type}, {"placement", placement}, {"result", result}, {"connection", connection}};
    // The list made in the loop header lives until the loop ends, so its entries can be moved out
    // instead of copied. They follow the four ad fields, ten in all.
    for (auto& entry : LevelParameters(levelNumber, levelName, gamesPlayedCount, difficulty, levelLoop, wasRandom)) {
        parameters.push_back(std::move(entry));
    }
    ReportEvent("video_ads_watch", parameters);
}

std::string Track::ParseResult(RoundResults result) {
    switch (result) {
    case RoundResults::Win:
        return "win";
    case RoundResults::Lose:
        return "lose";
    case RoundResults::Leave:
        return "leaveToMenu";
    }
    // The switch has no default, so compilers can warn about an enumerator without a word; a
    // number cast to the enum, such as 3, ends up here.
    throw std::out_of_range("result");
}

std::string Track::ValueText(const Engine::AnalyticsValue& value) {
    // get_if matches the held type exactly and converts nothing, so a flag is not mistaken for a
    // number and printed as 1 or 0.
    if (const bool* flag = std::get_if<bool>(&value)) {
        return *flag ? "True" : "False";
    }
    if (const int32_t* number = std::get_if<int32_t>(&value)) {
        return std::to_string(*number);
    }
    // Only text is expected here; a type added to the variant needs its own branch above, or this
    // get throws.
    return std::get<std::string>(value);
}

Engine::AnalyticsParameters Track::LevelParameters(int32_t levelNumber, const std::string& levelName,
                                                   int32_t gamesPlayedCount, int32_t difficulty, int32_t levelLoop,
                                                   bool wasRandom) {
    return {{"level_number", levelNumber}, {"level_name", levelName}, {"level_count", gamesPlayedCount},
            {"level_diff", difficulty},    {"level_loop", levelLoop}, {"level_random", wasRandom}};
}

void Track::ReportEvent(std::string_view eventName, const Engine::AnalyticsParameters& parameters) {
    Engine::IEventAnalytics& service = Engine::EventAnalytics::Current();
    service.ReportEvent(eventName, parameters);
    service.SendBufferedEvents();
    // The event has been handed over by now, so returning here skips only the echo and the
    // building of its text.
    if (!_logToConsole) {
        return;
    }
    Engine::Logger::Info(Engine::Format("[{0}]: {1}", SERVICE_NAME, eventName));
    for (const auto& [key, value] : parameters) {
        Engine::Logger::Info("\t " + key + " = " + ValueText(value));
    }
}

} // namespace Quillmoor::Analytics
