// The framework's touch-input manager: it watches the pointer events of one full-screen input
// image and turns them into gesture streams (taps with screen halves, holds, four-way and free
// swipes, a static and a dynamic virtual joystick, per-frame pointer movement, raw events and drag
// movement). Distances authored for a 1920 x 1080 screen are rescaled once, at initialisation, by
// the ratio of the real screen's area to that reference area.
#pragma once

#include <deque>
#include <utility>

#include <glm/vec2.hpp>

#include "engine/async/AsyncTask.h"
#include "engine/core/Ref.h"
#include "engine/reactive/DisposableBag.h"
#include "engine/reactive/ObservableValue.h"
#include "engine/reactive/Signal.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

#include "framework/core/managers/Manager.h"
#include "framework/modules/input/MInputSettings.h"

namespace Bramblekit::Modules::Input {

class MInput : public Core::ManagersCore::Manager<MInput> {
public:
    enum class SwipeDirection { None = 0, Right = 1, Left = 2, Up = 3, Down = 4 };

    /// The reference screen area the authored distances are meant for (1920 x 1080).
    static constexpr float REFERENCE_SCREEN_AREA = 2073600.f;
    /// How long a drag's movement stays published without a further drag event.
    static constexpr float POINTER_MOVEMENT_REST_TIME = 0.01f;

    explicit MInput(Engine::Ref<Engine::Graphic> inputImage, MInputSettings settings = MInputSettings());

    Engine::Signal<> OnTap;
    Engine::Signal<> OnLeftTap;
    Engine::Signal<> OnRightTap;
    Engine::Signal<glm::vec2> OnTapWithPosition;
    /// A free-direction swipe with its unit direction.
    Engine::Signal<glm::vec2> OnSwipe;
    Engine::Signal<> OnSwipeUp;
    Engine::Signal<> OnSwipeDown;
    Engine::Signal<> OnSwipeLeft;
    Engine::Signal<> OnSwipeRight;
    Engine::Signal<> OnHoldStarted;
    /// Scaled seconds the pointer was held.
    Engine::Signal<float> OnHoldReleased;
    Engine::ObservableValue<bool> IsPressed{false};
    /// Movement since the previous drag event; zero while the pointer rests.
    Engine::ObservableValue<glm::vec2> CurrentPointerMovement{glm::vec2(0.f)};
    Engine::ObservableValue<bool> StaticJoystickInputActive{false};
    Engine::ObservableValue<glm::vec2> StaticJoystickInputStartPoint{glm::vec2(0.f)};
    /// Length 0..1.
    Engine::ObservableValue<glm::vec2> CurrentStaticJoystickInput{glm::vec2(0.f)};
    Engine::ObservableValue<bool> DynamicJoystickInputActive{false};
    Engine::ObservableValue<glm::vec2> DynamicJoystickInputStartPoint{glm::vec2(0.f)};
    /// Length 0..1.
    Engine::ObservableValue<glm::vec2> CurrentDynamicJoystickInput{glm::vec2(0.f)};
    Engine::Signal<glm::vec2> OnPointerDown;
    Engine::Signal<glm::vec2> OnPointerUp;
    Engine::Signal<glm::vec2> OnDragBegin;
    Engine::Signal<glm::vec2> OnDrag;
    Engine::Signal<glm::vec2> OnDragEnd;
    /// Movement since the previous drag event, or since the drag began.
    Engine::Signal<glm::vec2> DragMovement;

    bool StaticJoystickUsePresetAnchorPosition() const { return _usePresetAnchorPosition; }

    float _swipeResetDistanceYCoef;
    float _swipeResetDistanceXCoef;

protected:
    /// Binds every gesture, in this order: swipes, hold, tap, static joystick, pointer movement,
    /// dynamic joystick, raw events. Handlers of one pointer event run in that order.
    Engine::AsyncTask<> ManagerInitialization() override;
    void OnManagerDisable() override;

private:
    using PointerSignal = Engine::Signal<Engine::PointerEventData>;

    /// Points the input image's event trigger at the manager's own event signals, once.
    void HookInputImage();
    static float AreaFactor();
    /// Rescales the authored distances by the area factor, once per manager.
    void RescaleDistances();
    /// unit(offset) x clamp((|offset| - min) / (max - min), 0, 1); zero inside the dead zone.
    static glm::vec2 JoystickValue(glm::vec2 offset, float minDistance, float maxDistance);
    /// Subscribes `handler` to `signal` for the manager's lifetime.
    void Bind(const PointerSignal& signal, std::function<void(const Engine::PointerEventData&)> handler);

    void BindTapInput();
    void BindHoldInput();
    void BindSwipeInput();
    void StartSwipeRestTests();
    void TrackSwipeDirections(const Engine::PointerEventData& eventData);
    void DetectSwipes(glm::vec2 position);
    void ResetHorizontalSwipe();
    void ResetVerticalSwipe();
    void ResetDirectionalSwipe();
    void BindJoystickInput();
    void BindDragDirectionalInput();
    void PullDynamicAnchor();
    void BindPointerMovementInput();
    void BindInputEvents();

    Engine::Ref<Engine::Graphic> _inputImage;
    bool _inputImageHooked = false;
    bool _distancesRescaled = false;
    PointerSignal _pointerDown;
    PointerSignal _pointerUp;
    PointerSignal _beginDrag;
    PointerSignal _drag;
    PointerSignal _endDrag;

    float _tapMaxHoldTime;
    float _dJoystickMinInputDistanceFromAnchor;
    float _dJoystickMaxInputDistanceFromAnchor;
    float _anchorPointMaxDistance;
    bool _useSmoothAnchorMovement;
    float _anchorPointVelocity;
    float _sJoystickMinInputDistanceFromAnchor;
    float _sJoystickMaxInputDistanceFromAnchor;
    bool _usePresetAnchorPosition;
    Engine::Ref<Engine::SceneObject> _presetAnchor;
    float _horizontalSwipeSensitivity;
    float _verticalSwipeSensitivity;
    float _directionalSwipeSensitivity;
    float _secondHorizontalSwipeSensitivity;
    float _secondVerticalSwipeSensitivity;
    float _secondDirectionalSwipeSensitivity;
    float _swipeResetDistance;
    float _pointerPositionTimeAgoTime;

    int _horizontalSwipesCount = 0;
    int _verticalSwipesCount = 0;
    int _directionalSwipesCount = 0;
    float _swipeStartPositionX = 0.f;
    float _swipeStartPositionY = 0.f;
    glm::vec2 _directionalSwipeStartPosition{0.f};
    SwipeDirection _swipeHorizontalDirection = SwipeDirection::None;
    SwipeDirection _swipeVerticalDirection = SwipeDirection::None;
    glm::vec2 _directionalSwipeDir{0.f};
    glm::vec2 _lastPointerDelta{0.f};
    Engine::ObservableValue<glm::vec2> _currentPointerPosition{glm::vec2(0.f)};
    Engine::ObservableValue<glm::vec2> _pointerPositionTimeAgo{glm::vec2(0.f)};
    /// Drag positions waiting to become the look-back position, with the time each is due.
    std::deque<std::pair<double, glm::vec2>> _pendingTimeAgoPositions;

    double _tapPointerDownTime = 0.0;
    double _holdPointerDownTime = 0.0;
    glm::vec2 _staticAnchor{0.f};
    glm::vec2 _dynamicAnchor{0.f};
    glm::vec2 _dynamicPointer{0.f};
    glm::vec2 _movementLastPosition{0.f};
    glm::vec2 _dragLastPosition{0.f};

    Engine::DisposableBag _horizontalRestTest;
    Engine::DisposableBag _verticalRestTest;
    Engine::DisposableBag _directionalRestTest;
    Engine::DisposableBag _pointerMovementRestTimer;
};

} // namespace Bramblekit::Modules::Input
