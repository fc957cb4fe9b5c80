/*
 * Times the installed draw callback during the Render phase and ignores other phases.
 */
#include "engine/render/RenderModule.h"

#include <chrono>

namespace Engine {

void RenderModule::OnPhase(LoopPhase phase) {
    if (phase != LoopPhase::Render) {
        return;
    }
    // Cleared first so a frame without a callback does not report the previous time.
    _lastDrawSeconds = 0.0;
    if (!_draw) {
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    _draw();
    _lastDrawSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace Engine
