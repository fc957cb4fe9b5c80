// The debug options panel of runs without a display: shows nothing and counts what it was asked
// to do, so tests and headless runs can tell.
#pragma once

#include "engine/services/IDebugPanel.h"

namespace Engine {

class HeadlessDebugPanel final : public IDebugPanel {
public:
    void Initialize() override { ++_initializeCount; }

    int InitializeCount() const { return _initializeCount; }

private:
    int _initializeCount = 0;
};

} // namespace Engine
