// How the data managers' value types sit in the preference store, which holds only integers,
// floats and strings: booleans as integers, date-times as the decimal text of their binary form,
// serialisable objects as JSON text. Existing players' files depend on these forms.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/data/IPreferenceStore.h"

namespace Bramblekit::Modules::Data {

class PreferenceEncoding {
public:
    /// The text a date-time key holds when it has no value; an absent key reads the same.
    static constexpr const char* NO_DATE_TIME = "-1";

    // Reads of one key: `noKeyValue` when the key is absent, the stored value when it converts
    // exactly to the kind asked for (PreferenceConversion), and otherwise nothing, after one
    // error line naming the key; the caller then uses its default and leaves the key alone.
    static std::optional<int32_t> ReadInt(const Engine::IPreferenceStore& store, std::string_view key,
                                          int32_t noKeyValue);
    static std::optional<float> ReadFloat(const Engine::IPreferenceStore& store, std::string_view key,
                                          float noKeyValue);
    static std::optional<std::string> ReadString(const Engine::IPreferenceStore& store, std::string_view key,
                                                 std::string_view noKeyValue);
    /// True for any stored integer but 0.
    static std::optional<bool> ReadBool(const Engine::IPreferenceStore& store, std::string_view key, bool noKeyValue);
    /// `noKeyValue` also for NO_DATE_TIME; text that is no binary form is unreadable.
    static std::optional<Engine::DateTime> ReadDateTime(const Engine::IPreferenceStore& store, std::string_view key,
                                                        const Engine::DateTime& noKeyValue);

    /// Stores 1 or 0.
    static void SetBool(Engine::IPreferenceStore& store, std::string_view key, bool value);
    static void SetDateTime(Engine::IPreferenceStore& store, std::string_view key, const Engine::DateTime& value);

    /// The date-time whose binary form `text` spells in signed decimal; nothing for other text.
    static std::optional<Engine::DateTime> ParseDateTime(std::string_view text);

    /// The error line for a serialisable key whose text gives no object.
    static void ReportUnreadableSerializable(std::string_view key);
};

} // namespace Bramblekit::Modules::Data
