/*
 * Passes panel lookup and replacement on to a CurrentInstance slot; SetCurrent gives up ownership
 * of the panel it receives.
 */
#include "engine/services/DebugPanel.h"

#include "engine/data/CurrentInstance.h"
#include "engine/services/HeadlessDebugPanel.h"

namespace Engine {

namespace {
using Slot = CurrentInstance<IDebugPanel, HeadlessDebugPanel>;
} // namespace

IDebugPanel& DebugPanel::Current() {
    return Slot::Get();
}

void DebugPanel::SetCurrent(std::unique_ptr<IDebugPanel> panel) {
    Slot::Set(std::move(panel));
}

} // namespace Engine
