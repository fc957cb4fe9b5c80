// The points of the frame at which the task scheduler resumes waiting continuations.
#pragma once

namespace Engine {

enum class FrameTiming {
    Update,      // after components' OnUpdate, once per frame
    FixedUpdate, // after components' OnFixedUpdate, once per physics step
    LateUpdate,  // after components' OnLateUpdate, once per frame
};

} // namespace Engine
