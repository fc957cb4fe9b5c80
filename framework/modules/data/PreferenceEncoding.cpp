/*
 * Turns stored preference values into the types callers ask for, and writes booleans and
 * date-times in kinds the store can hold. Integer, float and text reads share one template, Read,
 * which keeps an absent key apart from a value that does not convert. Booleans and date-times are
 * built on those reads and so take the same conversions and error line.
 */
#include "framework/modules/data/PreferenceEncoding.h"

#include <charconv>

#include "engine/core/Logger.h"

#include "framework/modules/data/PreferenceConversion.h"

namespace Bramblekit::Modules::Data {

namespace {

constexpr const char* LOG_PREFIX = "[DataManager]: ";

void ReportUnreadable(std::string_view key, const char* wanted, const char* held) {
    Engine::Logger::Error(std::string(LOG_PREFIX) + "couldn't read key \"" + std::string(key) + "\" as " + wanted +
                          " (it holds " + held + "); the default is used and the stored value is kept");
}

/// The stored value converted by `convert`, `noKeyValue` for an absent key, nothing (reported)
/// when it does not convert.
template <class V, class Convert>
std::optional<V> Read(const Engine::IPreferenceStore& store, std::string_view key, V noKeyValue, const char* wanted,
                      Convert convert) {
    const std::optional<Engine::PreferenceValue> stored = store.GetValue(key);
    // An absent key gives a filled optional, so an empty result means that something is stored but
    // did not convert. DataManager's Bind relies on this to hold back its first write.
    if (!stored) {
        return noKeyValue;
    }
    std::optional<V> value = convert(*stored);
    if (!value) {
        ReportUnreadable(key, wanted, PreferenceConversion::KindOf(*stored));
    }
    return value;
}

} // namespace

std::optional<int32_t> PreferenceEncoding::ReadInt(const Engine::IPreferenceStore& store, std::string_view key,
                                                   int32_t noKeyValue) {
    return Read(store, key, noKeyValue, "an integer", &PreferenceConversion::ToInt);
}

std::optional<float> PreferenceEncoding::ReadFloat(const Engine::IPreferenceStore& store, std::string_view key,
                                                   float noKeyValue) {
    return Read(store, key, noKeyValue, "a float", &PreferenceConversion::ToFloat);
}

std::optional<std::string> PreferenceEncoding::ReadString(const Engine::IPreferenceStore& store, std::string_view key,
                                                          std::string_view noKeyValue) {
    // V must be deduced as std::string, the type ToText gives, so the result owns its text.
    return Read(store, key, std::string(noKeyValue), "a text", &PreferenceConversion::ToText);
}

std::optional<bool> PreferenceEncoding::ReadBool(const Engine::IPreferenceStore& store, std::string_view key,
                                                 bool noKeyValue) {
    // The default passes through Read as 1 or 0. A stored 7 or 2.0 gives true and the text "0"
    // false, while the text "true" is no integer and is reported.
    const std::optional<int32_t> number =
        Read(store, key, noKeyValue ? 1 : 0, "a boolean (an integer)", &PreferenceConversion::ToInt);
    return number ? std::optional<bool>(*number != 0) : std::nullopt;
}

std::optional<Engine::DateTime> PreferenceEncoding::ReadDateTime(const Engine::IPreferenceStore& store,
                                                                 std::string_view key,
                                                                 const Engine::DateTime& noKeyValue) {
    // With this default an absent key and a stored "-1" arrive as the same text, as does a stored
    // integer -1.
    const std::optional<std::string> text = ReadString(store, key, NO_DATE_TIME);
    if (!text) {
        return std::nullopt;
    }
    // Tested before parsing, because "-1" is also a valid number and would go on to FromBinary.
    if (*text == NO_DATE_TIME) {
        return noKeyValue;
    }
    std::optional<Engine::DateTime> value = ParseDateTime(*text);
    if (!value) {
        // Damaged text must not take the caller down; it reads as no value, and says so.
        Engine::Logger::Error(std::string(LOG_PREFIX) + "couldn't get correct data for date-time from key \"" +
                              std::string(key) + "\"");
    }
    return value;
}

void PreferenceEncoding::SetBool(Engine::IPreferenceStore& store, std::string_view key, bool value) {
    store.SetInt(key, value ? 1 : 0);
}

void PreferenceEncoding::SetDateTime(Engine::IPreferenceStore& store, std::string_view key,
                                     const Engine::DateTime& value) {
    // Kept as text because the store's integers are 32 bits wide and ParseDateTime reads back 64.
    store.SetString(key, std::to_string(value.ToBinary()));
}

std::optional<Engine::DateTime> PreferenceEncoding::ParseDateTime(std::string_view text) {
    int64_t binary = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, binary);
    // The whole text must be used: "123abc" stops at the a and gives nothing. Empty text and
    // numbers beyond int64_t set the error.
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
