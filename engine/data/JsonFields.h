// Reads the fields of one JSON object into C++ values, and says which field was wrong when one
// is missing or of the wrong kind. Whole numbers are read strictly: 2.5 is no integer, and a
// value out of the type's range is an error rather than a wrapped number. It notes every field
// asked about, so a reader can refuse the fields nobody asked for (a misspelt name).
#pragma once

#include <cmath>
#include <initializer_list>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/JsonFieldError.h"
#include "engine/data/JsonReader.h"

namespace Engine {

class JsonFields {
public:
    /// Throws JsonFieldError when `object` is not a JSON object. The reader refers to `object`,
    /// which must outlive it.
    explicit JsonFields(const nlohmann::json& object);

    bool Has(std::string_view field) const {
        Note(field);
        return _object.contains(field);
    }
    /// The field's value; throws JsonFieldError when it is missing or does not convert.
    template <class T> T Get(std::string_view field) const;
    /// The field's value, or `fallback` when the field is absent.
    template <class T> T GetOr(std::string_view field, T fallback) const;

    /// Throws JsonFieldError ("unknown") for the first field that was not asked about through
    /// Has, Get or GetOr and is not among `alsoKnown`.
    void RefuseUnknownFields(std::initializer_list<std::string_view> alsoKnown = {}) const;

    /// Converts one JSON value, naming `path` in any error. Arrays convert element by element
    /// into std::vector; other types go through their from_json.
    template <class T> static T Convert(const nlohmann::json& value, const std::string& path);

private:
    template <class T> struct IsVector : std::false_type {};
    template <class E, class A> struct IsVector<std::vector<E, A>> : std::true_type {};

    template <class T> static T ConvertInteger(const nlohmann::json& value, const std::string& path);
    /// A number beyond float's range is refused: converting it is undefined, and no JSON number
    /// could write the result back.
    static float ConvertFloat(const nlohmann::json& value, const std::string& path);
    /// "a string", "an array" and so on, for error lines.
    static std::string KindOf(const nlohmann::json& value);

    void Note(std::string_view field) const { _asked.emplace(field); }

    const nlohmann::json& _object;
    /// Fields asked about so far; reading does not change what the object holds.
    mutable std::set<std::string, std::less<>> _asked;
};

template <class T> T JsonFields::Get(std::string_view field) const {
    Note(field);
    const auto found = _object.find(field);
    if (found == _object.end()) {
        throw JsonFieldError(std::string(field), "missing");
    }
    return Convert<T>(*found, std::string(field));
}

template <class T> T JsonFields::GetOr(std::string_view field, T fallback) const {
    Note(field);
    const auto found = _object.find(field);
    return found == _object.end() ? std::move(fallback) : Convert<T>(*found, std::string(field));
}

template <class T> T JsonFields::Convert(const nlohmann::json& value, const std::string& path) {
    if constexpr (IsVector<T>::value) {
        if (!value.is_array()) {
            throw JsonFieldError(path, "must be an array, not " + KindOf(value));
        }
        T result;
        result.reserve(value.size());
        for (size_t i = 0; i < value.size(); ++i) {
            result.push_back(Convert<typename T::value_type>(value[i], path + "[" + std::to_string(i) + "]"));
        }
        return result;
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        return ConvertInteger<T>(value, path);
    } else if constexpr (std::is_same_v<T, float>) {
        return ConvertFloat(value, path);
    } else {
        try {
            return value.get<T>();
        } catch (const JsonFieldError& nested) {
            throw nested.Within(path);
        } catch (const nlohmann::json::exception& failure) {
            throw JsonFieldError(path, JsonReader::Reason(failure));
        }
    }
}

template <class T> T JsonFields::ConvertInteger(const nlohmann::json& value, const std::string& path) {
    // Compare as long double: it holds every 64-bit integer exactly, so the range check is exact.
    long double number = 0;
    if (value.is_number_unsigned()) {
        number = static_cast<long double>(value.get<uint64_t>());
    } else if (value.is_number_integer()) {
        number = static_cast<long double>(value.get<int64_t>());
    } else if (value.is_number_float() && std::trunc(value.get<double>()) == value.get<double>()) {
        number = static_cast<long double>(value.get<double>());
    } else {
        throw JsonFieldError(path, "must be a whole number, not " + KindOf(value));
    }
    if (number < static_cast<long double>(std::numeric_limits<T>::min()) ||
        number > static_cast<long double>(std::numeric_limits<T>::max())) {
        throw JsonFieldError(path, "is out of range");
    }
    return static_cast<T>(number);
}

} // namespace Engine
