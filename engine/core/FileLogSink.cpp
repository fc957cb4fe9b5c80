/*
 * Opens its file once, on construction, and writes one line per entry; a failed open leaves a
 * usable object whose Write does nothing.
 */
#include "engine/core/FileLogSink.h"

#include <cerrno>
#include <cstring>

#include "engine/core/LogText.h"

namespace Engine {

FileLogSink::FileLogSink(const std::filesystem::path& path) {
    std::error_code error;
    // With an error code this check does not throw on a path it cannot examine; fopen then fails
    // and supplies the reason.
    if (std::filesystem::is_directory(path, error)) {
        _error = path.string() + " is a folder, not a file";
        return;
    }
    _file = std::fopen(path.c_str(), "w");
    if (_file == nullptr) {
        _error = "cannot write the log file " + path.string() + " (" + std::strerror(errno) + ")";
    }
}

FileLogSink::~FileLogSink() {
    if (_file != nullptr) {
        std::fclose(_file);
    }
}

void FileLogSink::Write(const LogEntry& entry) {
    if (_file == nullptr) {
        return;
    }
    std::fprintf(_file, "%s\n", LogText::Line(entry).c_str());
    std::fflush(_file);
}

} // namespace Engine
