// Writes log lines to a file as plain text, one per line, each flushed as it is written so the
// file holds every line up to a crash. The file is emptied when the sink opens it.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/ILogSink.h"

namespace Engine {

class FileLogSink final : public ILogSink {
public:
    /// Opens (and empties) `path`; when it cannot, `IsOpen` is false and `Error` says why.
    explicit FileLogSink(const std::filesystem::path& path);
    ~FileLogSink() override;
    FileLogSink(const FileLogSink&) = delete;
    FileLogSink& operator=(const FileLogSink&) = delete;

    bool IsOpen() const { return _file != nullptr; }
    const std::string& Error() const { return _error; }
    void Write(const LogEntry& entry) override;

private:
    std::FILE* _file = nullptr;
    std::string _error;
};

} // namespace Engine
