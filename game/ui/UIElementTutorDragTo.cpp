/*
 * Runs an endless routine that slides a finger across its parent's width. OnCreate keeps the
 * parent, OnEnable starts Loop with the bag, and OnDisable clears that bag. Loop chains Slide
 * legs, and each starts from wherever the finger is, so the legs join without a jump.
 */
#include "game/ui/UIElementTutorDragTo.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"

#include "game/ui/FingerLoop.h"

namespace Quillmoor::UI {

void UIElementTutorDragTo::OnCreate() {
    if (Engine::SceneObject* finger = _fingerRT.Get()) {
        _tutorFingerParent = Engine::Ref<Engine::SceneObject>(finger->GetParent());
    }
}

void UIElementTutorDragTo::OnEnable() {
    FingerLoop::Start(*this, _tutorDisposables, Loop());
}

void UIElementTutorDragTo::OnDisable() {
    _tutorDisposables.Clear();
}

float UIElementTutorDragTo::ParentWidth() const {
    const Engine::SceneObject* parent = _tutorFingerParent.Get();
    const Engine::RectTransform* rect = parent ? parent->GetRectTransform() : nullptr;
    return rect ? rect->GetSize().x : 0.f;
}

Engine::FrameRoutine UIElementTutorDragTo::Loop() {
    for (;;) {
        // The outer legs cover half the width in half the time, which keeps the speed even: 0.75
        // gives legs of 0.375, 0.75 and 0.375 seconds.
        co_yield Slide(1.f, _fingerHalfCycleTime * 0.5f);
        co_yield Slide(0.f, _fingerHalfCycleTime);
        co_yield Slide(0.5f, _fingerHalfCycleTime * 0.5f);
    }
}

Engine::FrameRoutine UIElementTutorDragTo::Slide(float targetFraction, float duration) {
    const float width = ParentWidth();
    Engine::SceneObject* finger = _fingerRT.Get();
    Engine::RectTransform* rect = finger ? finger->GetRectTransform() : nullptr;
    // The frame yielded here matters: Loop never ends, so without it the legs could follow one
    // another with no frame passing while there is nothing to move.
    if (!rect || width <= 0.f) {
        co_yield Engine::RoutineWait::NextFrame();
        co_return;
    }
    const float from = rect->GetAnchoredPosition().x / width;
    // The last write comes before the full duration, so a leg stops slightly short of its target
    // and the next one sets out from there.
    for (float elapsed = 0.f; elapsed < duration; elapsed += Engine::Time::DeltaTime()) {
        const float fraction = from + (targetFraction - from) * (elapsed / duration);
        rect->SetAnchoredPosition({fraction * width, rect->GetAnchoredPosition().y});
        co_yield Engine::RoutineWait::NextFrame();
    }
}

} // namespace Quillmoor::UI
