/*
 * Turns the pointer events of one graphic into taps, holds, swipes, two joystick values and
 * pointer movement. Entries on the graphic's event trigger relay presses, releases and drags into
 * the manager's own signals, and each gesture subscribes its handlers to those signals during
 * initialization. Swipe detection also works between events, with per-frame tests that run while
 * the pointer is down and restart a swipe that has slowed or stopped. Those tests and the drag
 * handler share the current pointer position and the swipe start points, so the order in which
 * they update them matters.
 */
#include "framework/modules/input/MInput.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <glm/geometric.hpp>

#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/TimeScaleType.h"
#include "engine/reactive/Observables.h"
#include "engine/ui/EventTrigger.h"

namespace Bramblekit::Modules::Input {

using Engine::PointerEventData;
using Engine::PointerEventType;

namespace {

/// A free-swipe direction this short counts as none.
constexpr float NEARLY_ZERO_SQUARED = 1e-10f;

/// Zero counts as positive.
bool IsNegative(float value) {
    return value < 0.f;
}

/// The direction of `vector`, or zero for a zero vector.
glm::vec2 Unit(glm::vec2 vector) {
    const float length = glm::length(vector);
    return length > 0.f ? vector / length : glm::vec2(0.f);
}

} // namespace

// The distances are taken over unscaled here; they fit the actual screen only after
// RescaleDistances has run during initialization.
MInput::MInput(Engine::Ref<Engine::Graphic> inputImage, MInputSettings settings)
    : _swipeResetDistanceYCoef(settings.swipeResetDistanceYCoef),
      _swipeResetDistanceXCoef(settings.swipeResetDistanceXCoef), _inputImage(std::move(inputImage)),
      _tapMaxHoldTime(settings.tapMaxHoldTime),
      _dJoystickMinInputDistanceFromAnchor(settings.dJoystickMinInputDistanceFromAnchor),
      _dJoystickMaxInputDistanceFromAnchor(settings.dJoystickMaxInputDistanceFromAnchor),
      _anchorPointMaxDistance(settings.anchorPointMaxDistance),
      _useSmoothAnchorMovement(settings.useSmoothAnchorMovement), _anchorPointVelocity(settings.anchorPointVelocity),
      _sJoystickMinInputDistanceFromAnchor(settings.sJoystickMinInputDistanceFromAnchor),
      _sJoystickMaxInputDistanceFromAnchor(settings.sJoystickMaxInputDistanceFromAnchor),
      _usePresetAnchorPosition(settings.usePresetAnchorPosition), _presetAnchor(std::move(settings.presetAnchor)),
      _horizontalSwipeSensitivity(settings.horizontalSwipeSensitivity),
      _verticalSwipeSensitivity(settings.verticalSwipeSensitivity),
      _directionalSwipeSensitivity(settings.directionalSwipeSensitivity),
      _secondHorizontalSwipeSensitivity(settings.secondHorizontalSwipeSensitivity),
      _secondVerticalSwipeSensitivity(settings.secondVerticalSwipeSensitivity),
      _secondDirectionalSwipeSensitivity(settings.secondDirectionalSwipeSensitivity),
      _swipeResetDistance(settings.swipeResetDistance),
      _pointerPositionTimeAgoTime(settings.pointerPositionTimeAgoTime) {}

Engine::AsyncTask<> MInput::ManagerInitialization() {
    if (!_inputImage) {
        LogError("No input image is assigned; no gesture is bound.");
        co_return;
    }
    // The hook and the rescaling guard themselves with flags and take effect once, while the Bind
    // methods subscribe anew on each initialization, since their subscriptions end with
    // LifetimeDisposables.
    HookInputImage();
    RescaleDistances();
    BindSwipeInput();
    BindHoldInput();
    BindTapInput();
    BindJoystickInput();
    BindPointerMovementInput();
    BindDragDirectionalInput();
    BindInputEvents();
    co_return;
}

void MInput::OnManagerDisable() {
    // These four hold subscriptions that are not in LifetimeDisposables. Their handlers capture a
    // plain this, so they must be dropped here or they would go on running for a disabled manager.
    _horizontalRestTest.Clear();
    _verticalRestTest.Clear();
    _directionalRestTest.Clear();
    _pointerMovementRestTimer.Clear();
}

void MInput::HookInputImage() {
    // A second set of entries would relay each event twice, and a single tap would then be raised
    // as two.
    if (_inputImageHooked) {
        return;
    }
    _inputImageHooked = true;
    Engine::SceneObject& image = _inputImage->GetSceneObject();
    // A trigger already on the object is reused, so entries that others put there stay in place.
    auto* trigger = image.GetComponent<Engine::EventTrigger>();
    if (!trigger) {
        trigger = image.AddComponent<Engine::EventTrigger>();
    }
    // The entries outlive a disabled manager harmlessly: nobody is subscribed to its signals then,
    // and a destroyed manager is never reached through its handle.
    const Engine::Ref<MInput> self(this);
    // Builds one trigger entry per signal. The entry holds a Ref and looks the manager up at each
    // event, and the member pointer picks the signal to execute.
    const auto relay = [self](PointerSignal MInput::*signal) {
        return [self, signal](PointerEventData& eventData) {
            if (MInput* input = self.Get()) {
                (input->*signal).Execute(eventData);
            }
        };
    };
    trigger->AddEntry(PointerEventType::PointerDown, relay(&MInput::_pointerDown));
    trigger->AddEntry(PointerEventType::PointerUp, relay(&MInput::_pointerUp));
    trigger->AddEntry(PointerEventType::BeginDrag, relay(&MInput::_beginDrag));
    trigger->AddEntry(PointerEventType::Drag, relay(&MInput::_drag));
    trigger->AddEntry(PointerEventType::EndDrag, relay(&MInput::_endDrag));
}

float MInput::AreaFactor() {
    // Grows with the area, not with one side: doubling both width and height makes the factor four
    // times as large. Both sides become floats before the product, so it cannot overflow an
    // integer.
    return float(Engine::Screen::Width()) * float(Engine::Screen::Height()) / REFERENCE_SCREEN_AREA;
}

// Gives a vector whose length runs from 0 at the minimum distance to 1 at the maximum and beyond.
// With a minimum of 10 and a maximum of 110, an offset of 60 to the right gives (60 - 10) / 100,
// so (0.5, 0).
glm::vec2 MInput::JoystickValue(glm::vec2 offset, float minDistance, float maxDistance) {
    const float distance = glm::length(offset);
    if (distance < minDistance) {
        return glm::vec2(0.f);
    }
    return Unit(offset) * std::clamp((distance - minDistance) / (maxDistance - minDistance), 0.f, 1.f);
}

// The handlers passed in capture a plain this, so each subscription has to end with the manager's
// bag and must not be kept elsewhere.
void MInput::Bind(const PointerSignal& signal, std::function<void(const PointerEventData&)> handler) {
    signal.Subscribe(std::move(handler)).AddTo(LifetimeDisposables);
}

void MInput::BindTapInput() {
    // Gives the release handler a sensible time to compare with if a release arrives before the
    // first press.
    _tapPointerDownTime = Engine::Time::UnscaledTime();
    Bind(_pointerDown, [this](const PointerEventData&) { _tapPointerDownTime = Engine::Time::UnscaledTime(); });
    Bind(_pointerUp, [this](const PointerEventData& eventData) {
        // Hold time alone decides what is a tap; the distance moved plays no part. The time is
        // unscaled, so the game's time scale does not stretch or shorten the limit.
        if (Engine::Time::UnscaledTime() - _tapPointerDownTime > _tapMaxHoldTime + Engine::TIME_TOLERANCE) {
            return;
        }
        OnTap.Execute();
        OnTapWithPosition.Execute(eventData.position);
        // A release exactly on the middle counts as a left tap.
        if (eventData.position.x > float(Engine::Screen::Width() / 2)) {
            OnRightTap.Execute();
        } else {
            OnLeftTap.Execute();
        }
    });
}

void MInput::BindHoldInput() {
    Bind(_pointerDown, [this](const PointerEventData&) {
        // Subscribers of OnHoldStarted run before IsPressed turns true, and those of
        // OnHoldReleased before it turns false. The reported duration uses scaled time, unlike the
        // tap limit, so it follows the game's time scale.
        OnHoldStarted.Execute();
        IsPressed.SetValue(true);
        _holdPointerDownTime = Engine::Time::ScaledTime();
    });
    Bind(_pointerUp, [this](const PointerEventData&) {
        OnHoldReleased.Execute(float(Engine::Time::ScaledTime() - _holdPointerDownTime));
        IsPressed.SetValue(false);
    });
}

void MInput::RescaleDistances() {
    // The fields are multiplied in place, so a second run would apply the factor again. The screen
    // size is therefore read once for these distances, while the swipe thresholds in DetectSwipes
    // read it at each drag.
    if (_distancesRescaled) {
        return;
    }
    _distancesRescaled = true;
    const float factor = AreaFactor();
    _swipeResetDistance *= factor;
    _sJoystickMinInputDistanceFromAnchor *= factor;
    _sJoystickMaxInputDistanceFromAnchor *= factor;
    _anchorPointVelocity *= factor;
    _dJoystickMinInputDistanceFromAnchor *= factor;
    _dJoystickMaxInputDistanceFromAnchor *= factor;
    _anchorPointMaxDistance *= factor;
    // A maximum of zero would divide by zero in the joystick value.
    for (float* maximum : {&_sJoystickMaxInputDistanceFromAnchor, &_dJoystickMaxInputDistanceFromAnchor}) {
        // Done after the scaling, so the replacement is exactly 1 on any screen and is not
        // multiplied by the factor.
        if (*maximum == 0.f) {
            *maximum = 1.f;
        }
    }
}

void MInput::BindSwipeInput() {
    // Each drag position becomes the look-back position `_pointerPositionTimeAgoTime` later;
    // this tick runs before the rest tests of the same frame.
    Engine::Observables::EveryUpdate()
        .Subscribe([this](int64_t) {
            const double now = Engine::Time::UnscaledTime();
            // The delay is the same for each entry, so the queue is ordered by due time and
            // looking at the front is enough. When several entries are due in one frame, the
            // newest of them is the one that remains.
            while (!_pendingTimeAgoPositions.empty() &&
                   _pendingTimeAgoPositions.front().first <= now + Engine::TIME_TOLERANCE) {
                _pointerPositionTimeAgo.SetValue(_pendingTimeAgoPositions.front().second);
                _pendingTimeAgoPositions.pop_front();
            }
        })
        .AddTo(LifetimeDisposables);
    Bind(_pointerDown, [this](const PointerEventData& eventData) {
        // Both positions start at the press point, so the look-back distance begins at zero and
        // nothing is measured from where an earlier press ended. The start points and counts are
        // set before the rest tests begin to use them.
        _currentPointerPosition.SetValue(eventData.position);
        _pointerPositionTimeAgo.SetValue(eventData.position);
        _lastPointerDelta = glm::vec2(0.f);
        _horizontalSwipesCount = _verticalSwipesCount = _directionalSwipesCount = 0;
        _swipeStartPositionX = eventData.position.x;
        _swipeStartPositionY = eventData.position.y;
        _directionalSwipeStartPosition = eventData.position;
        StartSwipeRestTests();
    });
    Bind(_beginDrag, [this](const PointerEventData& eventData) { _lastPointerDelta = eventData.delta; });
    Bind(_drag, [this](const PointerEventData& eventData) {
        _lastPointerDelta = eventData.delta;
        _pendingTimeAgoPositions.emplace_back(Engine::Time::UnscaledTime() + _pointerPositionTimeAgoTime,
                                              eventData.position);
        // Must come before DetectSwipes, which overwrites _currentPointerPosition. Until then that
        // value is the previous position, and a change of direction restarts the swipe from there,
        // at the turning point.
        TrackSwipeDirections(eventData);
        DetectSwipes(eventData.position);
    });
    Bind(_pointerUp, [this](const PointerEventData& eventData) {
        _currentPointerPosition.SetValue(eventData.position);
        // The rest tests run only while the pointer is down; the next press starts new ones.
        _horizontalRestTest.Clear();
        _verticalRestTest.Clear();
        _directionalRestTest.Clear();
    });
}

void MInput::StartSwipeRestTests() {
    // Clearing first keeps a press that was not followed by a release from leaving two sets of
    // tests running.
    _horizontalRestTest.Clear();
    _verticalRestTest.Clear();
    _directionalRestTest.Clear();
    Engine::Observables::EveryUpdate()
        .Subscribe([this](int64_t) {
            // A resting pointer sends no drags, so the look-back position catches up with the
            // current one and the distance falls to zero. With a reset distance of 30, positions
            // 500 now and 480 earlier differ by 20, so the swipe restarts at 500. A reset distance
            // of 0 never passes this test.
            if (std::abs(_currentPointerPosition.Value().x - _pointerPositionTimeAgo.Value().x) < _swipeResetDistance) {
                ResetHorizontalSwipe();
            }
        })
        .AddTo(_horizontalRestTest);
    Engine::Observables::EveryUpdate()
        .Subscribe([this](int64_t) {
            if (std::abs(_currentPointerPosition.Value().y - _pointerPositionTimeAgo.Value().y) < _swipeResetDistance) {
                ResetVerticalSwipe();
            }
        })
        .AddTo(_verticalRestTest);
    Engine::Observables::EveryUpdate()
        .Subscribe([this](int64_t) {
            // The directional test uses the movement of the latest drag event, weighted per axis,
            // instead of the look-back position. Comparing squares avoids a root: a weighted (3,
            // 4) against a distance of 6 is 25 < 36 and resets.
            const float dx = _swipeResetDistanceXCoef * _lastPointerDelta.x;
            const float dy = _swipeResetDistanceYCoef * _lastPointerDelta.y;
            if (dx * dx + dy * dy < _swipeResetDistance * _swipeResetDistance) {
                ResetDirectionalSwipe();
            }
        })
        .AddTo(_directionalRestTest);
}

void MInput::TrackSwipeDirections(const PointerEventData& eventData) {
    const glm::vec2 current = _currentPointerPosition.Value();
    const glm::vec2 position = eventData.position;
    // A move against the recorded direction restarts the axis, so a swipe is measured from the
    // turn and not from the press. After a pull right from 100 to 300, a move to 290 resets the
    // start to 300. An unchanged coordinate resets nothing.
    if ((position.x > current.x && _swipeHorizontalDirection != SwipeDirection::Right) ||
        (position.x < current.x && _swipeHorizontalDirection != SwipeDirection::Left)) {
        ResetHorizontalSwipe();
    }
    _swipeHorizontalDirection = eventData.delta.x > 0.f ? SwipeDirection::Right : SwipeDirection::Left;
    if ((position.y > current.y && _swipeVerticalDirection != SwipeDirection::Up) ||
        (position.y < current.y && _swipeVerticalDirection != SwipeDirection::Down)) {
        ResetVerticalSwipe();
    }
    _swipeVerticalDirection = eventData.delta.y > 0.f ? SwipeDirection::Up : SwipeDirection::Down;
    const glm::vec2 stored = _directionalSwipeDir;
    // A sign change on either axis ends the directional swipe: after (5, 2), a movement of (5, -1)
    // resets it, while (5, 0) does not because zero counts as positive. With no stored direction
    // there is nothing to turn against.
    if (glm::dot(stored, stored) >= NEARLY_ZERO_SQUARED && (IsNegative(eventData.delta.x) != IsNegative(stored.x) ||
                                                            IsNegative(eventData.delta.y) != IsNegative(stored.y))) {
        ResetDirectionalSwipe();
    }
    _directionalSwipeDir = eventData.delta;
}

void MInput::DetectSwipes(glm::vec2 position) {
    _currentPointerPosition.SetValue(position);
    const float width = float(Engine::Screen::Width());

    // The first swipe since a reset and the ones after it have separate sensitivities. The
    // threshold is the share of the screen width left over from 1: at width 1000, a sensitivity of
    // 0.75 needs 250, so a drag from 100 to 360 fires. The start then moves to 360, which lets one
    // long drag fire repeatedly.
    const float horizontalSensitivity =
        _horizontalSwipesCount == 0 ? _horizontalSwipeSensitivity : _secondHorizontalSwipeSensitivity;
    if (std::abs(position.x - _swipeStartPositionX) >= (1.f - horizontalSensitivity) * width) {
        (position.x > _swipeStartPositionX ? OnSwipeRight : OnSwipeLeft).Execute();
        ++_horizontalSwipesCount;
        _swipeStartPositionX = position.x;
    }

    float verticalThreshold = (1.f - _verticalSwipeSensitivity) * width;
    // Vertical distances are also measured against the width. The exception is a second
    // sensitivity of 0, which asks for the full screen height: on a 1000 by 2000 screen that is
    // 2000, where the formula would give 1000.
    if (_verticalSwipesCount > 0) {
        verticalThreshold = _secondVerticalSwipeSensitivity == 0.f ? float(Engine::Screen::Height())
                                                                   : (1.f - _secondVerticalSwipeSensitivity) * width;
    }
    if (std::abs(position.y - _swipeStartPositionY) >= verticalThreshold) {
        (position.y > _swipeStartPositionY ? OnSwipeUp : OnSwipeDown).Execute();
        ++_verticalSwipesCount;
        _swipeStartPositionY = position.y;
    }

    const float directionalSensitivity =
        _directionalSwipesCount == 0 ? _directionalSwipeSensitivity : _secondDirectionalSwipeSensitivity;
    // Uses the straight distance from the start, so a diagonal drag can fire OnSwipe before either
    // axis reaches its own threshold.
    if (glm::distance(position, _directionalSwipeStartPosition) >= (1.f - directionalSensitivity) * width) {
        OnSwipe.Execute(Unit(position - _directionalSwipeStartPosition));
        ++_directionalSwipesCount;
        _directionalSwipeStartPosition = position;
    }
}

void MInput::ResetHorizontalSwipe() {
    _horizontalSwipesCount = 0;
    _swipeHorizontalDirection = SwipeDirection::None;
    // During a drag this is the position before the current event, and in the rest tests it is the
    // latest one.
    _swipeStartPositionX = _currentPointerPosition.Value().x;
}

void MInput::ResetVerticalSwipe() {
    _verticalSwipesCount = 0;
    _swipeVerticalDirection = SwipeDirection::None;
    _swipeStartPositionY = _currentPointerPosition.Value().y;
}

void MInput::ResetDirectionalSwipe() {
    _directionalSwipesCount = 0;
    _directionalSwipeStartPosition = _currentPointerPosition.Value();
    // Zero stands for no direction, so the next drag event cannot count as a turn.
    _directionalSwipeDir = glm::vec2(0.f);
}

void MInput::BindJoystickInput() {
    StaticJoystickInputActive.SetValue(false);
    const auto publishValue = [this](const PointerEventData& eventData) {
        CurrentStaticJoystickInput.SetValue(JoystickValue(eventData.position - _staticAnchor,
                                                          _sJoystickMinInputDistanceFromAnchor,
                                                          _sJoystickMaxInputDistanceFromAnchor));
    };
    // With a usable preset graphic the anchor is read once, here, and a press alone already gives
    // a value. Otherwise each press sets the anchor where it lands, and the joystick becomes
    // active only when a drag begins.
    if (_usePresetAnchorPosition && _presetAnchor && _presetAnchor->GetRectTransform()) {
        _staticAnchor = _presetAnchor->GetRectTransform()->GetAnchoredPosition();
        StaticJoystickInputStartPoint.SetValue(_staticAnchor);
        Bind(_pointerDown, [this, publishValue](const PointerEventData& eventData) {
            publishValue(eventData);
            StaticJoystickInputActive.SetValue(true);
        });
        Bind(_pointerUp, [this](const PointerEventData&) { StaticJoystickInputActive.SetValue(false); });
    } else {
        Bind(_pointerDown, [this](const PointerEventData& eventData) {
            _staticAnchor = eventData.position;
            StaticJoystickInputStartPoint.SetValue(_staticAnchor);
        });
        Bind(_beginDrag, [this](const PointerEventData&) { StaticJoystickInputActive.SetValue(true); });
        Bind(_endDrag, [this](const PointerEventData&) { StaticJoystickInputActive.SetValue(false); });
    }
    Bind(_drag, publishValue);
}

void MInput::BindDragDirectionalInput() {
    DynamicJoystickInputActive.SetValue(false);

    // The pointer is also remembered at the press and the drag's begin, so the first frame of a
    // drag does not pull the anchor toward where an earlier press ended.
    Bind(_pointerDown, [this](const PointerEventData& eventData) {
        _dynamicAnchor = _dynamicPointer = eventData.position;
        DynamicJoystickInputStartPoint.SetValue(_dynamicAnchor);
    });
    Bind(_drag, [this](const PointerEventData& eventData) {
        _dynamicPointer = eventData.position;
        const glm::vec2 fromPointer = _dynamicAnchor - _dynamicPointer;
        // Without smoothing, an anchor left too far behind jumps to half the maximum distance from
        // the pointer. With a maximum of 100, an anchor at 0 and the pointer at 120, it lands at
        // 70. The value below is then taken from the moved anchor.
        if (!_useSmoothAnchorMovement && glm::length(fromPointer) > _anchorPointMaxDistance) {
            _dynamicAnchor = _dynamicPointer + Unit(fromPointer) * (_anchorPointMaxDistance * 0.5f);
        }
        DynamicJoystickInputStartPoint.SetValue(_dynamicAnchor);
        CurrentDynamicJoystickInput.SetValue(JoystickValue(_dynamicPointer - _dynamicAnchor,
                                                           _dJoystickMinInputDistanceFromAnchor,
                                                           _dJoystickMaxInputDistanceFromAnchor));
    });
    if (_useSmoothAnchorMovement) {
        Engine::Observables::EveryUpdate()
            .Subscribe([this](int64_t) { PullDynamicAnchor(); })
            .AddTo(LifetimeDisposables);
    }
    Bind(_beginDrag, [this](const PointerEventData& eventData) {
        _dynamicPointer = eventData.position;
        DynamicJoystickInputActive.SetValue(true);
    });
    Bind(_endDrag, [this](const PointerEventData&) {
        // The value returns to zero before the joystick turns inactive, so whoever reacts to the
        // flag already reads a neutral value.
        CurrentDynamicJoystickInput.SetValue(glm::vec2(0.f));
        DynamicJoystickInputActive.SetValue(false);
    });
}

void MInput::PullDynamicAnchor() {
    // The anchor is pulled only during a drag; after the drag ends it stays where it was.
    if (!DynamicJoystickInputActive.Value()) {
        return;
    }
    const glm::vec2 toPointer = _dynamicPointer - _dynamicAnchor;
    // Moves the anchor one step of _anchorPointVelocity per update until it is within the maximum
    // distance. The next drag event computes the joystick value from the new anchor.
    if (glm::length(toPointer) > _anchorPointMaxDistance) {
        _dynamicAnchor += Unit(toPointer) * _anchorPointVelocity;
        DynamicJoystickInputStartPoint.SetValue(_dynamicAnchor);
    }
}

void MInput::BindPointerMovementInput() {
    Bind(_pointerDown, [this](const PointerEventData& eventData) { _movementLastPosition = eventData.position; });
    Bind(_drag, [this](const PointerEventData& eventData) {
        CurrentPointerMovement.SetValue(eventData.position - _movementLastPosition);
        _movementLastPosition = eventData.position;
        // A pointer that stops sends no further drags, so a timer has to bring the movement back
        // to zero. Each drag replaces the timer of the one before, and only a pause of the full
        // rest time lets it fire.
        _pointerMovementRestTimer.Clear();
        Engine::Observables::Timer(POINTER_MOVEMENT_REST_TIME, Engine::TimeScaleType::UNSCALED)
            .Subscribe([this](int64_t) { CurrentPointerMovement.SetValue(glm::vec2(0.f)); })
            .AddTo(_pointerMovementRestTimer);
    });
    Bind(_pointerUp, [this](const PointerEventData&) { CurrentPointerMovement.SetValue(glm::vec2(0.f)); });
}

void MInput::BindInputEvents() {
    Bind(_pointerDown, [this](const PointerEventData& eventData) { OnPointerDown.Execute(eventData.position); });
    Bind(_pointerUp, [this](const PointerEventData& eventData) { OnPointerUp.Execute(eventData.position); });
    Bind(_beginDrag, [this](const PointerEventData& eventData) {
        OnDragBegin.Execute(eventData.position);
        // The first DragMovement is measured from where the drag began, while
        // CurrentPointerMovement counts from the press. The position is updated after the event in
        // both drag handlers, since the difference needs the previous one.
        _dragLastPosition = eventData.position;
    });
    Bind(_drag, [this](const PointerEventData& eventData) {
        OnDrag.Execute(eventData.position);
        DragMovement.Execute(eventData.position - _dragLastPosition);
        _dragLastPosition = eventData.position;
    });
    Bind(_endDrag, [this](const PointerEventData& eventData) { OnDragEnd.Execute(eventData.position); });
}

} // namespace Bramblekit::Modules::Input
