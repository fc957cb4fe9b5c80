#include "framework/modules/data/PreferenceConversion.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace Bramblekit::Modules::Data {

namespace {

/// The number the whole of `text` spells; nothing when any of it is left over.
template <class N> std::optional<N> ParseWhole(const std::string& text) {
    N number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return number;
}

std::optional<int32_t> WholeFloat(float real) {
    // Every int32 limit is a power of two (or one below), so these float bounds are exact.
    constexpr float LOWEST = -2147483648.f;
    constexpr float PAST_HIGHEST = 2147483648.f;
    if (!std::isfinite(real) || std::trunc(real) != real || real < LOWEST || real >= PAST_HIGHEST) {
        return std::nullopt;
    }
    return static_cast<int32_t>(real);
}

std::optional<float> ExactFloat(int32_t number) {
    const float real = static_cast<float>(number);
    // Above 2^24 a float skips integers; only those it can hold convert.
    if (real >= 2147483648.f || static_cast<int32_t>(real) != number) {
        return std::nullopt;
    }
    return real;
}

std::string FloatText(float real) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, real);
    return error == std::errc() ? std::string(text, end) : std::string();
}

} // namespace

std::optional<int32_t> PreferenceConversion::ToInt(const Engine::PreferenceValue& value) {
    if (const auto* number = std::get_if<int32_t>(&value)) {
        return *number;
    }
    if (const auto* real = std::get_if<float>(&value)) {
        return WholeFloat(*real);
    }
    return ParseWhole<int32_t>(std::get<std::string>(value));
}

std::optional<float> PreferenceConversion::ToFloat(const Engine::PreferenceValue& value) {
    if (const auto* real = std::get_if<float>(&value)) {
        return *real;
    }
    if (const auto* number = std::get_if<int32_t>(&value)) {
        return ExactFloat(*number);
    }
    return ParseWhole<float>(std::get<std::string>(value));
}

std::optional<std::string> PreferenceConversion::ToText(const Engine::PreferenceValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    if (const auto* number = std::get_if<int32_t>(&value)) {
        return std::to_string(*number);
    }
    // Shortest text that reads back as the same float; a NaN has no such text.
    const float real = std::get<float>(value);
    if (std::isnan(real)) {
        return std::nullopt;
    }
    return FloatText(real);
}

const char* PreferenceConversion::KindOf(const Engine::PreferenceValue& value) {
    switch (value.index()) {
    case 0:
        return "an integer";
    case 1:
        return "a float";
    default:
        return "a text";
    }
}

} // namespace Bramblekit::Modules::Data
