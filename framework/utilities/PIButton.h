// The game's standard button: a rounded main plate over a rounded shadow plate of the same shape.
// The main plate's bottom edge sits `ShadowHeight` above the button's bottom so the shadow shows
// below it; the shadow is a darker shade of the plate or a colour of its own. While pressed the
// button scales down to 95 % and grows back when released. Setters skip equal values.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/reactive/DisposableBag.h"
#include "engine/reactive/FrameRoutine.h"
#include "engine/reactive/ObservableValue.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Bramblekit::Utilities {

class PIButton : public Engine::Button {
public:
    enum class TypeOfShadow { Darkening = 1, CustomColor = 2 };

    Engine::Color GetButtonColor() const { return _buttonColor; }
    void SetButtonColor(Engine::Color color) { SetAndUpdate(_buttonColor, color); }
    Engine::Color GetNotInteractableColor() const { return _notInteractableColor; }
    void SetNotInteractableColor(Engine::Color color) { SetAndUpdate(_notInteractableColor, color); }
    int GetShadowDarkeningAmount() const { return _shadowDarkeningAmount; }
    void SetShadowDarkeningAmount(int amount) { SetAndUpdate(_shadowDarkeningAmount, amount); }
    float GetShadowHeight() const { return _shadowHeight; }
    void SetShadowHeight(float height) { SetAndUpdate(_shadowHeight, height); }
    float GetButtonRoundness() const { return _buttonRoundness; }
    void SetButtonRoundness(float roundness) { SetAndUpdate(_buttonRoundness, roundness); }
    TypeOfShadow GetShadowType() const { return _shadowType; }
    void SetShadowType(TypeOfShadow type) { SetAndUpdate(_shadowType, type); }
    Engine::Color GetInteractableShadowColor() const { return _interactableShadowColor; }
    void SetInteractableShadowColor(Engine::Color color) { SetAndUpdate(_interactableShadowColor, color); }
    Engine::Color GetNotInteractableShadowColor() const { return _notInteractableShadowColor; }
    void SetNotInteractableShadowColor(Engine::Color color) { SetAndUpdate(_notInteractableShadowColor, color); }

    /// Roundness, then shadow height, then colours.
    void UpdateView();

    /// The main plate; may be empty.
    Engine::Ref<Engine::Image> MainPartPI;
    /// The shadow plate; may be empty.
    Engine::Ref<Engine::Image> ShadowPartPI;

protected:
    void DoStateTransition(Engine::SelectionState state, bool instant) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class T> void SetAndUpdate(T& field, const T& value) {
        if (field == value) {
            return;
        }
        field = value;
        UpdateView();
    }

    void UpdateRoundness();
    void UpdateShadowHeight();
    void UpdateColors();
    void StartScale(glm::vec3 target);
    Engine::FrameRoutine ScaleCor(glm::vec3 targetScale, float duration);

    Engine::Color _buttonColor{164.f / 255.f, 225.f / 255.f, 0.f, 1.f};
    Engine::Color _notInteractableColor{165.f / 255.f, 165.f / 255.f, 165.f / 255.f, 1.f};
    float _buttonRoundness = 75.f;
    float _shadowHeight = 18.f;
    int _shadowDarkeningAmount = 20;
    TypeOfShadow _shadowType = TypeOfShadow::CustomColor;
    Engine::Color _interactableShadowColor{113.f / 255.f, 184.f / 255.f, 1.f / 255.f, 1.f};
    Engine::Color _notInteractableShadowColor{138.f / 255.f, 138.f / 255.f, 138.f / 255.f, 1.f};
    Engine::DisposableBag _pressedAnimationsDisposable;
    Engine::ObservableValue<Engine::SelectionState> _currentSelectionState{Engine::SelectionState::Normal};
    glm::vec3 _defaultScale{1.f};
    float _onPressScaleDown = 0.95f;
    float _pressAnimationDuration = 0.1f;
};

} // namespace Bramblekit::Utilities
