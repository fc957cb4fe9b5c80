// The eased animations of a tutorial finger: fade, uniform scale and moves of its anchored
// position. Each reads its start value when it starts, advances through CorCol's timed
// interpolation in unscaled time (so it plays while the game is paused), applies the linear blend
// at the eased and clamped progress, and sets the exact target once the progress reaches 1.
#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "engine/animation/AnimationCurve.h"
#include "engine/reactive/FrameRoutine.h"

#include "game/ui/FingerParts.h"

namespace Quillmoor::UI {

class FingerMotion {
public:
    /// Where a move goes, asked when it starts and, for a followed target, on every frame.
    using Target = std::function<glm::vec2()>;

    /// `curve` null runs linearly (the curves configuration is then missing, and reported).
    static Engine::FrameRoutine Fade(FingerParts parts, float targetAlpha, float duration,
                                     const Engine::AnimationCurve* curve);
    static Engine::FrameRoutine Scale(FingerParts parts, float targetScale, float duration,
                                      const Engine::AnimationCurve* curve);
    /// A duration of 0 (or less) places the finger on the target and ends at once.
    static Engine::FrameRoutine Move(FingerParts parts, Target target, bool followTarget, float duration,
                                     const Engine::AnimationCurve* curve);
    static Engine::FrameRoutine MoveBy(FingerParts parts, glm::vec2 offset, float duration,
                                       const Engine::AnimationCurve* curve);

private:
    /// Calls `blend` with the eased, clamped progress on every step before the progress reaches
    /// 1, then `finish` on that step.
    static Engine::FrameRoutine Tween(float duration, const Engine::AnimationCurve* curve,
                                      std::function<void(float)> blend, std::function<void()> finish);
};

} // namespace Quillmoor::UI
