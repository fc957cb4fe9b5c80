// Reads a stored preference as the kind a data manager asks for, converting only what converts
// exactly: a whole float or the decimal text of a number is an integer, an integer or a number's
// text is a float, a number is text. Anything else converts to nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/data/PreferenceValue.h"

namespace Bramblekit::Modules::Data {

class PreferenceConversion {
public:
    static std::optional<int32_t> ToInt(const Engine::PreferenceValue& value);
    static std::optional<float> ToFloat(const Engine::PreferenceValue& value);
    static std::optional<std::string> ToText(const Engine::PreferenceValue& value);

    /// "an integer", "a float" or "a text", for log lines.
    static const char* KindOf(const Engine::PreferenceValue& value);
};

} // namespace Bramblekit::Modules::Data
