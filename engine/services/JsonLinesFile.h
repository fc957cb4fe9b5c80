// An append-only file of JSON values, one per line, shared by the analytics services that write
// to it. Lines are added at the end of what earlier runs left; Flush hands them to the system.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

namespace Engine {

class JsonLinesFile {
public:
    /// The file at `path`, opened for appending; none (and one error line) when it cannot be.
    static std::shared_ptr<JsonLinesFile> Open(const std::filesystem::path& path);

    explicit JsonLinesFile(std::ofstream stream) : _stream(std::move(stream)) {}

    void Append(const nlohmann::ordered_json& value);
    void Flush() { _stream.flush(); }

private:
    std::ofstream _stream;
};

} // namespace Engine
