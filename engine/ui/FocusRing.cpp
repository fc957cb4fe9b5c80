/*
 * Keeps one ring, made of two rounded images, around the focused button. Each late update compares
 * the object that should carry the ring with the one that does, and only a difference moves or
 * parks it. The ring is built on first need, then reused by reparenting it under the next button.
 */
#include "engine/ui/FocusRing.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UniformRadiusModifier.h"

namespace Engine {

namespace {

// The offsets count from the stretched edges, so by = 8 makes the object 16 units wider and taller
// than its parent.
void Outset(SceneObject& object, float by) {
    RectTransform* rect = object.GetRectTransform();
    rect->StretchToParent();
    rect->SetOffsetMin({-by, -by});
    rect->SetOffsetMax({by, by});
}

/// The corner radius of the button's first rounded plate: the ring keeps its shape.
float PlateRadius(const SceneObject& button) {
    for (const Image* image : button.GetComponentsInChildren<Image>()) {
        if (image->IsRounded()) {
            return image->GetCornerRadius();
        }
    }
    return 0.f;
}

} // namespace

void FocusRing::OnLateUpdate() {
    SceneObject* wanted = WantedTarget();
    // An unchanged target is enough only while the ring exists; without one, Attach must run again
    // to rebuild it.
    if (wanted == _target.Get() && (wanted == nullptr || _ring)) {
        return;
    }
    if (wanted == nullptr) {
        Park();
    } else {
        Attach(*wanted);
    }
}

void FocusRing::OnDestroy() {
    if (_ring) {
        Object::Destroy(_ring.Get());
    }
}

SceneObject* FocusRing::WantedTarget() {
    EventSystem& events = EventSystem::Current();
    SceneObject* selected = events.GetSelected();
    if (!events.IsFocusVisible() || selected == nullptr) {
        return nullptr;
    }
    const Button* button = selected->GetComponent<Button>();
    return button && button->IsActiveAndEnabled() && button->IsEffectivelyInteractable() ? selected : nullptr;
}

void FocusRing::Attach(SceneObject& target) {
    if (!_ring) {
        Build();
    }
    _target = Ref<SceneObject>(&target);
    _ring->SetParent(&target, false);
    // First child: drawn before the button's plates, which cover its middle.
    _ring->SetSiblingIndex(0);
    Outset(*_ring, 0.f);
    const float radius = PlateRadius(target);
    // Radii grow with the outsets to keep the curves concentric: a radius of 20 with the default
    // style gives 28 here and 38 for the band.
    _gap->GetComponent<UniformRadiusModifier>()->SetRadius(radius + _style.gapWidth);
    _band->GetComponent<UniformRadiusModifier>()->SetRadius(radius + _style.gapWidth + _style.width);
    _ring->SetActive(true);
}

void FocusRing::Park() {
    _target = Ref<SceneObject>();
    if (_ring) {
        _ring->SetActive(false);
        // Away from the button, the ring no longer goes with it if the button is destroyed.
        _ring->SetParent(&GetSceneObject(), false);
    }
}

void FocusRing::Build() {
    _ring = Ref<SceneObject>(SceneObject::CreateUI("FocusRing", &GetSceneObject()));
    _ring->SetActive(false);
    // Created before the gap, which draws over it: by default the band reaches 18 units out and
    // the gap covers the inner 8, leaving 10 visible.
    _band = Ref<Image>(Band("Band", _style.gapWidth + _style.width, _style.ring));
    _gap = Ref<Image>(Band("Gap", _style.gapWidth, _style.gap));
}

Image* FocusRing::Band(const char* name, float outset, Color color) {
    SceneObject* object = SceneObject::CreateUI(name, _ring.Get());
    Outset(*object, outset);
    object->AddComponent<UniformRadiusModifier>();
    auto* image = object->AddComponent<Image>();
    image->SetRounded(true);
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

} // namespace Engine
