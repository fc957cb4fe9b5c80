#include "engine/data/DataDirectory.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Format.h"
#include "engine/core/Logger.h"

namespace Engine {

namespace {

/// A variable's value; empty when unset or set to nothing.
std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

// How a warning about the usual folder ends: the run goes on without one.
constexpr const char* IN_MEMORY = "; this run keeps the player's data in memory";

} // namespace

std::filesystem::path DataDirectory::Locate(std::string_view overrideDir) {
    if (!overrideDir.empty()) {
        return std::filesystem::path(overrideDir);
    }
    if (const std::string_view dir = Variable(OVERRIDE_VARIABLE); !dir.empty()) {
        return std::filesystem::path(dir);
    }
    // The base-directory convention says to ignore a relative XDG_DATA_HOME.
    if (const std::filesystem::path xdg(Variable("XDG_DATA_HOME")); xdg.is_absolute()) {
        return xdg / APP_FOLDER;
    }
    if (const std::string_view home = Variable("HOME"); !home.empty()) {
        return std::filesystem::path(home) / ".local" / "share" / APP_FOLDER;
    }
    return {};
}

std::optional<std::filesystem::path> DataDirectory::Resolve(std::string_view overrideDir) {
    const std::filesystem::path folder = Locate(overrideDir);
    if (folder.empty()) {
        Logger::Warning("[DataDirectory]: no data folder: neither HOME nor XDG_DATA_HOME nor " +
                        std::string(OVERRIDE_VARIABLE) + " is set" + IN_MEMORY);
        return std::nullopt;
    }
    std::string reason;
    if (!Create(folder, reason)) {
        const std::string line =
            Format("[DataDirectory]: cannot create the data folder {0} ({1})", folder.string(), reason);
        // A folder the player named is an error; the usual one missing leaves a playable run.
        if (overrideDir.empty()) {
            Logger::Warning(line + IN_MEMORY);
        } else {
            Logger::Error(line);
        }
        return std::nullopt;
    }
    return folder;
}

bool DataDirectory::Create(const std::filesystem::path& folder, std::string& reason) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder, error)) {
        reason = error ? error.message() : "a file of that name is in the way";
        return false;
    }
    return true;
}

} // namespace Engine
