/*
 * Plays the swipe hint as an endless routine. OnCreate records the finger's start position, which
 * each pass of Loop returns to, so it has to run before OnEnable starts the loop. A pass fades in
 * and presses one after the other, then runs the move, the release and the fade-out side by side.
 * NextOffset supplies the move and advances the direction index that OnEnable rewinds.
 */
#include "game/ui/UIElementTutorSwipeTo.h"

#include <glm/geometric.hpp>

#include "framework/utilities/CorCol.h"

#include "game/configs/Curves.h"
#include "game/ui/FingerLoop.h"
#include "game/ui/FingerMotion.h"

namespace Quillmoor::UI {

UIElementTutorSwipeTo::UIElementTutorSwipeTo(FingerParts finger, UIElementTutorSwipeToSettings settings)
    : _finger(std::move(finger)), _fingerPushedScale(settings.fingerPushedScale),
      _fingerFadeDuration(settings.fingerFadeDuration), _fingerScaleDownDuration(settings.fingerScaleDownDuration),
      _swipeDistance(settings.swipeDistance), _swipeDuration(settings.swipeDuration),
      _disappearDelay(settings.disappearDelay), _disappearDuration(settings.disappearDuration),
      _swipeDirections(std::move(settings.swipeDirections)) {}

void UIElementTutorSwipeTo::OnCreate() {
    // Taken once, before a swipe has moved the finger; read on enabling, it could pick up the
    // place where an interrupted swipe stopped.
    _fingerStartPos = _finger.Position();
}

void UIElementTutorSwipeTo::OnEnable() {
    _finger.SetAlpha(0.f);
    _currentDirectionIndex = 0;
    // NextOffset indexes the list without checking for an empty one, so the loop must not start
    // without a direction.
    if (_swipeDirections.empty()) {
        // Nothing to show; the finger stays hidden.
        LogError("No swipe direction is set.");
        return;
    }
    FingerLoop::Start(*this, _tutorDisposables, Loop());
}

void UIElementTutorSwipeTo::OnDisable() {
    _tutorDisposables.Clear();
}

glm::vec2 UIElementTutorSwipeTo::NextOffset() {
    // Wraps on reading, not after the increment: with three directions the index may rest at 3
    // until the next call.
    if (_currentDirectionIndex >= _swipeDirections.size()) {
        _currentDirectionIndex = 0;
    }
    const glm::vec2 direction = _swipeDirections[_currentDirectionIndex++];
    const float length = glm::length(direction);
    // For a distance of 300, (3, 4) has length 5 and becomes (180, 240). A zero vector cannot be
    // normalised and gives no movement, so the finger fades out in place.
    return length > 0.f ? direction / length * _swipeDistance : glm::vec2(0.f);
}

Engine::FrameRoutine UIElementTutorSwipeTo::Loop() {
    for (;;) {
        const Engine::AnimationCurve* easeInOut = Configs::Curves::EaseInOut();
        _finger.SetPosition(_fingerStartPos);
        // Each step is made before it is yielded: GCC destroys a co_yield's temporaries twice.
        Engine::FrameRoutine fadeIn = FingerMotion::Fade(_finger, 1.f, _fingerFadeDuration, easeInOut);
        co_yield std::move(fadeIn);
        Engine::FrameRoutine press =
            FingerMotion::Scale(_finger, _fingerPushedScale, _fingerScaleDownDuration, easeInOut);
        co_yield std::move(press);
        // With the default settings the move runs from 0 to 0.5 seconds and the release and
        // fade-out from 0.3 to 0.6, so the finger is still fading just after it stops.
        std::vector<Engine::FrameRoutine> swipe;
        swipe.push_back(FingerMotion::MoveBy(_finger, NextOffset(), _swipeDuration, Configs::Curves::FastIn()));
        swipe.push_back(
            FingerLoop::AfterDelay(_disappearDelay, FingerMotion::Scale(_finger, 1.f, _disappearDuration, easeInOut)));
        swipe.push_back(
            FingerLoop::AfterDelay(_disappearDelay, FingerMotion::Fade(_finger, 0.f, _disappearDuration, easeInOut)));
        Engine::FrameRoutine together = FingerLoop::Together(*this, std::move(swipe));
        co_yield std::move(together);
        // Keeps the finger hidden through the pause and the jump back to the start position.
        _finger.SetAlpha(0.f);
        co_yield Bramblekit::Utilities::CorCol::Delay(LOOP_PAUSE, Engine::TimeScaleType::UNSCALED);
    }
}

} // namespace Quillmoor::UI
