#include "backends/sdl_gl/RenderModule.h"

#include <chrono>

namespace Backends::SdlGl {

void RenderModule::OnPhase(Engine::LoopPhase phase) {
    if (phase != Engine::LoopPhase::Render) {
        return;
    }
    _lastDrawSeconds = 0.0;
    if (!_draw) {
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    _draw();
    _lastDrawSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace Backends::SdlGl
