/*
 * Tries a known font path, then the first line printed by a shell command, and accepts either only
 * if it names an existing regular file. A failed or empty command therefore ends in the same error
 * as a missing font.
 */
#include "engine/render/FontLocator.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace Engine {

namespace {

// A fixed command: no part of it comes from input.
constexpr const char* FC_MATCH = "fc-match --format='%{file}' 'DejaVu Sans:bold' 2>/dev/null";

bool IsFontFile(const std::string& path) {
    std::error_code error;
    // The error_code overload reports a failed lookup as false instead of throwing.
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

} // namespace

std::optional<std::string> FontLocator::Find(std::string& error) {
    return Find(FIRST_CHOICE, FC_MATCH, error);
}

std::optional<std::string> FontLocator::Find(const std::string& preferred, const std::string& fcMatch,
                                             std::string& error) {
    if (IsFontFile(preferred)) {
        return preferred;
    }
    const std::string matched = RunForFirstLine(fcMatch);
    if (IsFontFile(matched)) {
        return matched;
    }
    error = std::string("no font found (neither ") + preferred + " nor a fontconfig match); install the package " +
            PACKAGE + ": sudo apt-get install " + PACKAGE;
    return std::nullopt;
}

std::string FontLocator::RunForFirstLine(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return {};
    }
    std::string line;
    char buffer[512];
    // A line longer than the buffer arrives in pieces, which are joined here; reading goes on to
    // the end of the output before the pipe is closed.
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        line += buffer;
    }
    pclose(pipe);
    const size_t end = line.find('\n');
    // The fc-match format prints no newline, so the whole output is then the path.
    return end == std::string::npos ? line : line.substr(0, end);
}

} // namespace Engine
