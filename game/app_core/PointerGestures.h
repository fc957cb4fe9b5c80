// Taps and drags made of raw pointer input, spread over frames the way a finger produces them:
// the press, each move and the release are dispatched in frames of their own. They run as tasks
// on the frame loop, so whatever loop steps the engine (the headless game, a window, a test's
// host) carries them out alike.
#pragma once

#include <glm/vec2.hpp>

#include "engine/async/AsyncTask.h"
#include "engine/core/SceneObject.h"

namespace Quillmoor::AppCore {

class PointerGestures {
public:
    /// Presses pointer `pointerId` at `screenPoint` (pixels, origin bottom-left) and releases it a
    /// frame later; completes once the release has been dispatched.
    static Engine::AsyncTask<> Tap(glm::vec2 screenPoint, int pointerId = 0);
    /// Presses at `from`, moves to `to` in `steps` equal moves and releases at `to`; completes once
    /// the release has been dispatched.
    static Engine::AsyncTask<> Drag(glm::vec2 from, glm::vec2 to, int steps, int pointerId = 0);
    /// Whether a press at `screenPoint` now lands on `target` or something under it, rather than
    /// on whatever covers it (a screen transition, the fade overlay, another control).
    static bool Reaches(glm::vec2 screenPoint, const Engine::SceneObject& target);
};

} // namespace Quillmoor::AppCore
