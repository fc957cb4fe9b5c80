// Writes every progression event as one line of a JSON-lines file:
// {"service":"progression","status":"start","name":"level_1"}, flushed at once.
#pragma once

#include <memory>

#include "engine/services/IProgressionAnalytics.h"
#include "engine/services/JsonLinesFile.h"

namespace Engine {

class FileProgressionAnalytics final : public IProgressionAnalytics {
public:
    explicit FileProgressionAnalytics(std::shared_ptr<JsonLinesFile> file) : _file(std::move(file)) {}

    /// The file is ready once opened; nothing more to set up.
    void Initialize() override {}
    void NewProgressionEvent(ProgressionStatus status, std::string_view progression) override;

private:
    std::shared_ptr<JsonLinesFile> _file;
};

} // namespace Engine
