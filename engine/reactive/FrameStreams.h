// The runtime module behind the every-frame streams: one signal fired in each Update tick, one in
// each LateUpdate tick and one after each physics step, each with the frame number. Its place
// in each tick, after task continuations and frame routines, is the phase table's.
#pragma once

#include <cstdint>

#include "engine/core/RuntimeModule.h"
#include "engine/reactive/Signal.h"

namespace Engine {

class FrameStreams final : public RuntimeModule {
public:
    static FrameStreams& Current();

    const Signal<int64_t>& OnUpdate() const { return _update; }
    const Signal<int64_t>& OnLateUpdate() const { return _lateUpdate; }
    const Signal<int64_t>& OnFixedUpdate() const { return _fixedUpdate; }

    PhaseTable::Slot Slot() const override { return PhaseTable::Slot::FrameStreams; }

    void OnPhase(LoopPhase phase) override;

private:
    Signal<int64_t> _update;
    Signal<int64_t> _lateUpdate;
    Signal<int64_t> _fixedUpdate;
};

} // namespace Engine
