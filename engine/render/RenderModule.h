// Joins the backend's drawing to the runtime's frame: at LoopPhase::Render, after everything else
// in the frame, it calls the drawing the desktop runner gave it and times it, so frame statistics
// can split logic from rendering.
#pragma once

#include <functional>

#include "engine/core/RuntimeModule.h"

namespace Engine {

class RenderModule final : public RuntimeModule {
public:
    /// `draw` runs at every Render phase from now on; an empty function draws nothing.
    void SetDraw(std::function<void()> draw) { _draw = std::move(draw); }
    /// Wall-clock seconds the last Render phase took (0 when nothing was drawn).
    double LastDrawSeconds() const { return _lastDrawSeconds; }

    PhaseTable::Slot Slot() const override { return PhaseTable::Slot::Render; }

    void OnPhase(LoopPhase phase) override;

private:
    std::function<void()> _draw;
    double _lastDrawSeconds = 0.0;
};

} // namespace Engine
