#include "backends/web/LocalStoragePreferenceStore.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Logger.h"

namespace Backends::Web {

namespace {

// Local storage may be missing (storage switched off) or full; both count as a failed write.
// JavaScript, which the formatter would break.
// clang-format off
EM_JS(char*, ReadStorage, (const char* key), {
    var text = null;
    try {
        text = window.localStorage.getItem(UTF8ToString(key));
    } catch (e) {
    }
    if (text === null) {
        return 0;
    }
    var size = lengthBytesUTF8(text) + 1;
    var buffer = _malloc(size);
    stringToUTF8(text, buffer, size);
    return buffer;
});
// clang-format on

// JavaScript, which the formatter would break.
// clang-format off
EM_JS(bool, WriteStorage, (const char* key, const char* text), {
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
        return true;
    } catch (e) {
        return false;
    }
});
// clang-format on

std::optional<std::string> Read(const char* key) {
    char* text = ReadStorage(key);
    if (!text) {
        return std::nullopt;
    }
    std::string copy(text);
    std::free(text);
    return copy;
}

// Each value names its kind, so an integer and a float with the same number stay apart.
nlohmann::json ToJson(const Engine::PreferenceValue& value) {
    if (const auto* number = std::get_if<int32_t>(&value)) {
        return {{"int", *number}};
    }
    if (const auto* real = std::get_if<float>(&value)) {
        return {{"float", *real}};
    }
    return {{"string", std::get<std::string>(value)}};
}

Engine::PreferenceValue FromJson(const nlohmann::json& json) {
    if (json.contains("int")) {
        return json.at("int").get<int32_t>();
    }
    if (json.contains("float")) {
        return json.at("float").get<float>();
    }
    return json.at("string").get<std::string>();
}

Engine::CachedPreferenceStore::Values Parse(const std::string& text) {
    const nlohmann::json document = nlohmann::json::parse(text);
    Engine::CachedPreferenceStore::Values values;
    for (const auto& [key, value] : document.at("values").items()) {
        values.emplace(key, FromJson(value));
    }
    return values;
}

} // namespace

LocalStoragePreferenceStore::LocalStoragePreferenceStore() {
    const std::optional<std::string> text = Read(STORAGE_KEY);
    if (!text) {
        return;
    }
    try {
        ReplaceValues(Parse(*text));
    } catch (const nlohmann::json::exception& error) {
        WriteStorage(DAMAGED_KEY, text->c_str());
        Engine::Logger::Warning(std::string("the saved preferences cannot be read (") + error.what() +
                                "); they are kept aside and the game starts afresh");
    }
}

bool LocalStoragePreferenceStore::Persist(const Engine::PreferenceChanges&) {
    // The whole document is small; writing it all keeps the stored copy whole after every save.
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, value] : AllValues()) {
        values[key] = ToJson(value);
    }
    const nlohmann::json document = {{"values", values}};
    return WriteStorage(STORAGE_KEY, document.dump().c_str());
}

} // namespace Backends::Web
