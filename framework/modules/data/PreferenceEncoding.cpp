#include "framework/modules/data/PreferenceEncoding.h"

#include <charconv>
#include <cstdint>

#include "engine/core/Logger.h"

namespace Bramblekit::Modules::Data {

namespace {

constexpr const char* LOG_PREFIX = "[DataManager]: ";

} // namespace

bool PreferenceEncoding::GetBool(const Engine::IPreferenceStore& store, std::string_view key, bool noKeyValue) {
    return store.GetInt(key, noKeyValue ? 1 : 0) != 0;
}

void PreferenceEncoding::SetBool(Engine::IPreferenceStore& store, std::string_view key, bool value) {
    store.SetInt(key, value ? 1 : 0);
}

Engine::DateTime PreferenceEncoding::GetDateTime(const Engine::IPreferenceStore& store, std::string_view key,
                                                 const Engine::DateTime& noKeyValue) {
    const std::string text = store.GetString(key, NO_DATE_TIME);
    if (text == NO_DATE_TIME) {
        return noKeyValue;
    }
    if (std::optional<Engine::DateTime> value = ParseDateTime(text)) {
        return *value;
    }
    // Damaged text must not take the caller down; it reads as no value, and says so.
    Engine::Logger::Error(std::string(LOG_PREFIX) + "couldn't get correct data for date-time from key \"" +
                          std::string(key) + "\"");
    return noKeyValue;
}

void PreferenceEncoding::SetDateTime(Engine::IPreferenceStore& store, std::string_view key,
                                     const Engine::DateTime& value) {
    store.SetString(key, std::to_string(value.ToBinary()));
}

std::optional<Engine::DateTime> PreferenceEncoding::ParseDateTime(std::string_view text) {
    int64_t binary = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, binary);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return Engine::DateTime::FromBinary(binary);
}

void PreferenceEncoding::ReportUnreadableSerializable(std::string_view key) {
    Engine::Logger::Error(std::string(LOG_PREFIX) + "couldn't get correct data for serializable from key \"" +
                          std::string(key) + "\"");
}

} // namespace Bramblekit::Modules::Data
