// The points of the frame at which runtime modules are called, in frame order. FixedUpdate and
// PhysicsStep repeat once per physics step.
#pragma once

namespace Engine {

enum class LoopPhase {
    Input,       // pointer and keyboard dispatch
    FixedUpdate, // after components' OnFixedUpdate, once per physics step
    PhysicsStep, // trigger detection, after FixedUpdate, once per physics step
    Update,      // after components' OnUpdate
    LateUpdate,  // after components' OnLateUpdate
    EndOfFrame,  // after deferred destruction
    Render,      // drawing (backends only)
};

} // namespace Engine
