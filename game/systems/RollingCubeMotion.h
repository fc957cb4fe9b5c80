// The motion of a rolling cube: the plain roll over its bottom edge, the roll with a wobble at
// the far edge, the snap to an exact cell and right-angle orientation at the end, and finding
// the face that points up from the face markers.
#pragma once

#include <functional>

#include "engine/reactive/Disposable.h"
#include "engine/reactive/FrameRoutine.h"

#include "framework/utilities/Int2.h"

#include "game/components/CRollingCube.h"

namespace Quillmoor::Systems {

class RollingCubeMotion {
public:
    /// Quarter turn over the bottom edge toward `dir` in `duration` seconds; at the end the body
    /// is snapped, UpFacingSide set, and `onReached` called.
    static Engine::FrameRoutine AnimateRollCube(Engine::Ref<Components::CRollingCube> cube,
                                                Bramblekit::Utilities::Int2 dir, float duration,
                                                std::function<void()> onReached);
    /// The same roll followed by a small tip over the far edge and back.
    static Engine::FrameRoutine AnimateRollAndShakeCube(Engine::Ref<Components::CRollingCube> cube,
                                                        Bramblekit::Utilities::Int2 dir, float duration,
                                                        std::function<void()> onReached);
    /// A handle that, when disposed, puts the body where the roll toward `dir` that starts now
    /// ends: on the next cell, a quarter turn further. Held beside a roll, it finishes a roll
    /// that is cut short instead of leaving the body half turned.
    static Engine::Disposable FinishOnDispose(Engine::Ref<Components::CRollingCube> cube,
                                              Bramblekit::Utilities::Int2 dir);
    /// The face whose marker stands 0.45 above the cube entity's centre; Top when none does.
    static Components::CubeSides GetUpFacingSide(const Components::CRollingCube& cube);
    /// The right-angle rotation nearest to `rotation`.
    static glm::quat SnapRotation(glm::quat rotation);

    static constexpr float MARKER_HEIGHT = 0.45f;
    static constexpr float WOBBLE_DEGREES = 15.f;
    static constexpr float WOBBLE_SHARE = 0.25f;

private:
    struct Roll;
    static Roll MakeRoll(Engine::Ref<Components::CRollingCube> cube, Bramblekit::Utilities::Int2 dir);
    static Engine::FrameRoutine Turn(Roll& roll, float duration, float degreesPerDuration);
    static void Snap(Components::CRollingCube& cube, glm::vec3 target);
    static void Place(Components::CRollingCube& cube, glm::vec3 target, glm::quat rotation);
};

} // namespace Quillmoor::Systems
