// The names of an enumeration's values as configuration files and log lines write them, with the
// lookups both ways.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Bramblekit::Utilities {

template <class E, size_t N> struct EnumTable {
    std::array<std::pair<E, const char*>, N> entries;

    /// The value's name; its number for a value outside the table.
    std::string Name(E value) const {
        for (const auto& [entry, name] : entries) {
            if (entry == value) {
                return name;
            }
        }
        return std::to_string(static_cast<long long>(value));
    }

    std::optional<E> Parse(std::string_view name) const {
        for (const auto& [entry, entryName] : entries) {
            if (name == entryName) {
                return entry;
            }
        }
        return std::nullopt;
    }

    /// "A, B or C", for error lines.
    std::string Choices() const {
        std::string text;
        for (size_t i = 0; i < N; ++i) {
            text += (i == 0 ? "" : (i + 1 == N ? " or " : ", "));
            text += entries[i].second;
        }
        return text;
    }
};

} // namespace Bramblekit::Utilities
