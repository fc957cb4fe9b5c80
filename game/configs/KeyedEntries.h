// Reads a configuration dictionary keyed by an enumeration: a JSON object whose keys are the
// value names and whose values are objects read by `readEntry`. An unknown key or a malformed
// entry throws JsonFieldError naming it, so the asset is reported and dropped as it loads.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/data/JsonFieldError.h"
#include "engine/data/JsonFields.h"

#include "framework/utilities/EnumTable.h"

namespace Quillmoor::Configs {

template <class E, size_t N, class ReadEntry>
auto ReadKeyedEntries(const Engine::JsonFields& fields, std::string_view field,
                      const Bramblekit::Utilities::EnumTable<E, N>& names, ReadEntry readEntry) {
    using Entry = decltype(readEntry(std::declval<const Engine::JsonFields&>()));
    std::map<E, Entry> entries;
    const auto object = fields.GetOr<nlohmann::json>(field, nlohmann::json::object());
    if (!object.is_object()) {
        throw Engine::JsonFieldError(std::string(field), "must be an object");
    }
    for (const auto& [key, value] : object.items()) {
        const std::string path = std::string(field) + "." + key;
        const std::optional<E> kind = names.Parse(key);
        if (!kind) {
            throw Engine::JsonFieldError(path, "is not one of " + names.Choices());
        }
        try {
            const Engine::JsonFields entry(value);
            entries.insert_or_assign(*kind, readEntry(entry));
            entry.RefuseUnknownFields();
        } catch (const Engine::JsonFieldError& failure) {
            throw failure.Within(path);
        }
    }
    return entries;
}

} // namespace Quillmoor::Configs
