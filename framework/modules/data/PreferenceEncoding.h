// How the data managers' value types sit in the preference store, which holds only integers,
// floats and strings: booleans as integers, date-times as the decimal text of their binary form,
// serialisable objects as JSON text. Existing players' files depend on these forms.
#pragma once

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

    /// True for any stored integer but 0; `noKeyValue` when the key holds no integer.
    static bool GetBool(const Engine::IPreferenceStore& store, std::string_view key, bool noKeyValue);
    /// Stores 1 or 0.
    static void SetBool(Engine::IPreferenceStore& store, std::string_view key, bool value);

    /// `noKeyValue` for an absent key or NO_DATE_TIME; text that is not a binary form is
    /// reported and gives `noKeyValue` too.
    static Engine::DateTime GetDateTime(const Engine::IPreferenceStore& store, std::string_view key,
                                        const Engine::DateTime& noKeyValue);
    static void SetDateTime(Engine::IPreferenceStore& store, std::string_view key, const Engine::DateTime& value);

    /// The date-time whose binary form `text` spells in signed decimal; nothing for other text.
    static std::optional<Engine::DateTime> ParseDateTime(std::string_view text);

    /// The error line for a serialisable key whose text gives no object.
    static void ReportUnreadableSerializable(std::string_view key);
};

} // namespace Bramblekit::Modules::Data
