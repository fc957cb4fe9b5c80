/*
 * Checks which debug panel receives calls: the headless one at first, then an installed backend,
 * then a fresh headless one once another host starts.
 */
#include <gtest/gtest.h>

#include "engine/services/DebugPanel.h"

#include "tests/support/EngineHost.h"

namespace {

using Engine::DebugPanel;

// A backend's panel: counts the set-ups it was asked for.
class CountingPanel final : public Engine::IDebugPanel {
public:
    void Initialize() override { ++initialized; }
    void SetOptions(std::vector<Engine::DebugOption>) override {}
    int initialized = 0;
};

TEST(DebugPanelTest, AnInstalledPanelTakesTheCallsUntilTheNextRuntimeStartsAFreshHeadlessOne) {
    // Outlives the host in the inner block, which holds a pointer to it.
    CountingPanel backend;
    {
        Testing::EngineHost host;
        DebugPanel::Current().Initialize();
        DebugPanel::Install(&backend);
        DebugPanel::Current().Initialize();
        EXPECT_EQ(backend.initialized, 1);
        // Still 1: the second Initialize went to the backend alone.
        EXPECT_EQ(DebugPanel::Headless().InitializeCount(), 1);
    }
    Testing::EngineHost next;
    EXPECT_EQ(&DebugPanel::Current(), &DebugPanel::Headless());
    EXPECT_EQ(DebugPanel::Headless().InitializeCount(), 0);
}

} // namespace
