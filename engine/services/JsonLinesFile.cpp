#include "engine/services/JsonLinesFile.h"

#include "engine/core/Logger.h"

namespace Engine {

std::shared_ptr<JsonLinesFile> JsonLinesFile::Open(const std::filesystem::path& path) {
    std::ofstream stream(path, std::ios::out | std::ios::app | std::ios::binary);
    if (!stream) {
        Logger::Error("[JsonLinesFile]: cannot open " + path.string() + " for appending");
        return nullptr;
    }
    return std::make_shared<JsonLinesFile>(std::move(stream));
}

void JsonLinesFile::Append(const nlohmann::ordered_json& value) {
    // Invalid UTF-8 in a name is replaced rather than thrown on: a line is always valid JSON.
    _stream << value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
}

} // namespace Engine
