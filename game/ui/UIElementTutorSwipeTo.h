// A swipe hint: while enabled, the finger fades in at its start position, presses, swipes along
// the next of its directions while it lets go and fades out, then waits half a second and starts
// again. Disabling stops it at once; enabling starts again from the first direction.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/reactive/DisposableBag.h"
#include "engine/reactive/FrameRoutine.h"

#include "framework/utilities/MBWithLog.h"

#include "game/ui/FingerParts.h"
#include "game/ui/UIElementTutorSwipeToSettings.h"

namespace Quillmoor::UI {

class UIElementTutorSwipeTo final : public Bramblekit::Utilities::MBWithLog {
public:
    static constexpr float LOOP_PAUSE = 0.5f;

    UIElementTutorSwipeTo(FingerParts finger, UIElementTutorSwipeToSettings settings);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::FrameRoutine Loop();
    /// The next direction, normalised and scaled to the swipe distance; the index wraps.
    glm::vec2 NextOffset();

    FingerParts _finger;
    glm::vec2 _fingerStartPos{0.f};
    float _fingerPushedScale;
    float _fingerFadeDuration;
    float _fingerScaleDownDuration;
    float _swipeDistance;
    float _swipeDuration;
    float _disappearDelay;
    float _disappearDuration;
    std::vector<glm::vec2> _swipeDirections;
    size_t _currentDirectionIndex = 0;
    Engine::DisposableBag _tutorDisposables;
};

} // namespace Quillmoor::UI
