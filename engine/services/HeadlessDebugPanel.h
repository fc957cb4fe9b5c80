// The debug options panel of runs without a display: shows nothing, counts what it was asked to
// do and keeps the entries it was given callable by name, so tests and headless runs can use them.
#pragma once

#include <string_view>
#include <vector>

#include "engine/services/IDebugPanel.h"

namespace Engine {

class HeadlessDebugPanel final : public IDebugPanel {
public:
    void Initialize() override { ++_initializeCount; }
    void SetOptions(std::vector<DebugOption> options) override { _options = std::move(options); }

    int InitializeCount() const { return _initializeCount; }
    const std::vector<DebugOption>& Options() const { return _options; }
    /// The entry called `name`; throws std::out_of_range when there is none.
    const DebugOption& Option(std::string_view name) const;

private:
    int _initializeCount = 0;
    std::vector<DebugOption> _options;
};

} // namespace Engine
