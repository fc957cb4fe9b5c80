// A drag hint: while enabled, the finger slides along its parent's width to the right end, back
// to the left end and to the middle, over and over, linearly in scaled game time; only the x of
// its anchored position changes.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reactive/DisposableBag.h"
#include "engine/reactive/FrameRoutine.h"

#include "framework/utilities/MBWithLog.h"

namespace Quillmoor::UI {

class UIElementTutorDragTo final : public Bramblekit::Utilities::MBWithLog {
public:
    /// `fingerHalfCycleTime`: seconds of the slide from one end to the other; default 0.75.
    explicit UIElementTutorDragTo(Engine::Ref<Engine::SceneObject> finger, float fingerHalfCycleTime = 0.75f)
        : _fingerRT(std::move(finger)), _fingerHalfCycleTime(fingerHalfCycleTime) {}

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::FrameRoutine Loop();
    /// From the finger's current share of the width to `targetFraction` over `duration`; ends on
    /// the first frame after its duration.
    Engine::FrameRoutine Slide(float targetFraction, float duration);
    float ParentWidth() const;

    Engine::Ref<Engine::SceneObject> _fingerRT;
    float _fingerHalfCycleTime;
    Engine::Ref<Engine::SceneObject> _tutorFingerParent;
    Engine::DisposableBag _tutorDisposables;
};

} // namespace Quillmoor::UI
