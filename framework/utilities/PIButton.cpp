/*
 * Pushes the button's settings to its two plates and animates its scale on a press. Enabling the
 * button, or changing a value through a setter, runs the full view update, while a state
 * transition refreshes the colours alone. The scale routine and the subscription waiting for the
 * press to end share one disposable bag, so clearing it cancels both. OnCreate has to record the
 * default scale first, since pressing and disabling both work from it.
 */
#include "framework/utilities/PIButton.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/reactive/FrameRoutineRunner.h"
#include "engine/render/HsvColor.h"
#include "engine/ui/UniformRadiusModifier.h"

namespace Bramblekit::Utilities {

using Engine::SelectionState;

void PIButton::UpdateView() {
    UpdateRoundness();
    UpdateShadowHeight();
    UpdateColors();
}

void PIButton::OnCreate() {
    _defaultScale = GetTransform().GetLocalScale();
}

void PIButton::OnEnable() {
    Button::OnEnable();
    UpdateView();
}

void PIButton::OnDisable() {
    Button::OnDisable();
    // Drops a running scale routine and the wait for release, then restores the scale at once;
    // otherwise a button disabled in mid-press would stay shrunk.
    _pressedAnimationsDisposable.Clear();
    GetTransform().SetLocalScale(_defaultScale);
}

void PIButton::UpdateRoundness() {
    for (Engine::Image* plate : {MainPartPI.Get(), ShadowPartPI.Get()}) {
        if (auto* modifier = plate ? plate->GetComponent<Engine::UniformRadiusModifier>() : nullptr) {
            modifier->SetRadius(_buttonRoundness);
        }
    }
}

void PIButton::UpdateShadowHeight() {
    if (Engine::RectTransform* rect = MainPartPI ? MainPartPI->GetSceneObject().GetRectTransform() : nullptr) {
        // Only the bottom edge moves; the left offset is written back as it was.
        rect->SetOffsetMin({rect->GetOffsetMin().x, _shadowHeight});
    }
}

void PIButton::UpdateColors() {
    // The own flag: a canvas group turning interaction off leaves the plates' colours alone.
    const bool interactable = IsInteractable();
    const Engine::Color main = interactable ? _buttonColor : _notInteractableColor;
    Engine::Color shadow;
    switch (_shadowType) {
    case TypeOfShadow::CustomColor:
        shadow = interactable ? _interactableShadowColor : _notInteractableShadowColor;
        break;
    case TypeOfShadow::Darkening: {
        Engine::HsvColor hsv = Engine::HsvColor::FromRgb(main);
        // The amount is in hundredths of HSV value: 20 takes off 0.2, so a plate of value 0.88
        // gets a shadow of 0.68.
        hsv.v -= float(_shadowDarkeningAmount) / 100.f;
        shadow = hsv.ToRgb(1.f);
        break;
    }
    default:
        throw std::out_of_range("PIButton: unknown shadow type");
    }
    if (MainPartPI) {
        MainPartPI->SetColor(main);
    }
    if (ShadowPartPI) {
        ShadowPartPI->SetColor(shadow);
    }
}

void PIButton::DoStateTransition(SelectionState state, bool) {
    _currentSelectionState.SetValue(state);
    if (state == SelectionState::Pressed) {
        _pressedAnimationsDisposable.Clear();
        StartScale(_defaultScale * _onPressScaleDown);
        // Waits for the first state after this press that is not Pressed, then clears the shrink
        // routine so that it cannot compete with the one growing the button back.
        _pressedAnimationsDisposable.Add(
            _currentSelectionState.AsObservable()
                .Skip(1)
                .Filter([](const SelectionState& s) { return s != SelectionState::Pressed; })
                .First()
                .Subscribe([this](const SelectionState&) {
                    _pressedAnimationsDisposable.Clear();
                    StartScale(_defaultScale);
                }));
    }
    UpdateColors();
}

void PIButton::StartScale(glm::vec3 target) {
    _pressedAnimationsDisposable.Add(
        Engine::StartRoutine(*this, ScaleCor(target, _pressAnimationDuration)).AsDisposable());
}

Engine::FrameRoutine PIButton::ScaleCor(glm::vec3 targetScale, float duration) {
    Engine::Transform& transform = GetTransform();
    // Starting from the present scale avoids a jump when a release interrupts the shrink: let go
    // halfway, at 0.975 of the default, the button grows from there.
    const glm::vec3 start = transform.GetLocalScale();
    const double startTime = Engine::Time::ScaledTime();
    const double finishTime = startTime + duration;
    while (Engine::Time::ScaledTime() <= finishTime) {
        // A duration of zero would divide by zero, so it counts as fully elapsed.
        const float t = duration > 0.f ? float((Engine::Time::ScaledTime() - startTime) / duration) : 1.f;
        transform.SetLocalScale(start + (targetScale - start) * std::clamp(t, 0.f, 1.f));
        co_yield Engine::RoutineWait::NextFrame();
    }
}

} // namespace Bramblekit::Utilities
