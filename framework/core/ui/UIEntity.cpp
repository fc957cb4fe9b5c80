/*
 * Runs the life of a UI entity: creation, show, hide and the animations between them. Show and
 * Hide only forward to the UI manager, while ShowInternal and HideInternal hold the actual
 * sequences. Animated sequences meet in PlayAnimationSet, where one shared cancellation source
 * lets a newer set end the older one. CreationStep must have finished before a show or hide, since
 * it fills the canvas references that those use unchecked.
 */
#include "framework/core/ui/UIEntity.h"

#include "engine/async/Delay.h"
#include "engine/async/OperationCanceled.h"
#include "engine/ui/FocusNavigation.h"

#include "framework/core/extensions/AsyncTaskExtension.h"
#include "framework/core/managers/Managers.h"
#include "framework/core/ui/manager/UIManager.h"

namespace Bramblekit::Core::UI {

using Extensions::AsyncTaskExtension;

// Finishes without doing anything while no manager is referenced, which is the state before
// CreationStep has resolved one; Hide does the same.
Engine::AsyncTask<> UIEntity::Show(bool withAnimation) {
    if (Manager::UIManager* manager = _uiManager.Get()) {
        co_await manager->ShowUIEntityInternal(this, withAnimation);
    }
}

Engine::AsyncTask<> UIEntity::Hide(bool withAnimation) {
    if (Manager::UIManager* manager = _uiManager.Get()) {
        co_await manager->HideUIEntityInternal(this, withAnimation);
    }
}

Engine::AsyncTask<> UIEntity::CreationStep() {
    // Entities of the manager's first batch get here before the manager has registered: this
    // waits for it, while their creation hooks already run.
    _uiManager = co_await ManagersCore::Managers::ResolveAsync<Manager::UIManager>();
    // The root's components are looked up only after the wait above, so CG() has nothing to return
    // until then.
    Engine::SceneObject& root = GetSceneObject();
    _canvas = root.GetComponent<Engine::Canvas>();
    _graphicRaycaster = root.GetComponent<Engine::GraphicRaycaster>();
    _canvasGroup = root.GetComponent<Engine::CanvasGroup>();
    _animationsCTS = Engine::CancellationTokenSource();
    BindButtonClicks();
}

void UIEntity::BindButtonClicks() {
    // This drops only the button references. Click subscriptions are tied to the scene object, so
    // a second call would subscribe the same buttons again.
    _buttons.clear();
    for (Engine::Button* button : GetSceneObject().GetComponentsInChildren<Engine::Button>()) {
        _buttons.emplace_back(button);
        // Every click of every button of every entity is announced, whoever else handles it.
        Engine::Ref<Manager::UIManager> manager = _uiManager;
        // The handler captures a reference to the manager and looks it up at each click, so a
        // click that comes after the manager is gone does nothing.
        button->OnClick()
            .Subscribe([manager] {
                if (Manager::UIManager* live = manager.Get()) {
                    live->UiButtonClicked.Execute();
                }
            })
            .AddTo(GetSceneObject());
    }
}

void UIEntity::PressFromKeys(Engine::Button* button) {
    // A null, disabled or non-interactable button is ignored, so callers need no check of their
    // own.
    if (button != nullptr && button->IsActiveAndEnabled() && button->IsEffectivelyInteractable()) {
        Engine::FocusNavigation::Submit(*button);
    }
}

// Empties the four bags even when no hide sequence ran; IsOpen and the cancellation source are
// left as they are.
void UIEntity::OnDisable() {
    _showtimeDisposables.Clear();
    _buttonsBindingsDisposables.Clear();
    _showAnimationDisposables.Clear();
    _hideAnimationDisposables.Clear();
}

Engine::AsyncTask<> UIEntity::OnCreationInternal() {
    co_await OnCreation();
    // The entity's own hook comes first, then the animations one after another, open list before
    // close list. Going through pointers means the close list is copied only when its turn comes,
    // so changes made by the open animations' hooks are still seen. An animation in both lists
    // gets its hook twice.
    for (const std::vector<AnimationData>* list : {&_openAnimations, &_closeAnimations}) {
        // Copied: a creation hook may change the lists.
        const std::vector<AnimationData> animations = *list;
        for (const AnimationData& entry : animations) {
            if (UIAnimation* animation = entry.Animation.Get()) {
                co_await animation->OnCreation();
            }
        }
    }
}

void UIEntity::SetCanvasEnabled(bool enabled) {
    // The canvas first either way: on, it draws before it hears; off, it goes dark first.
    _canvas->SetEnabled(enabled);
    _graphicRaycaster->SetEnabled(enabled);
}

Engine::AsyncTask<> UIEntity::ShowInternal(bool withAnimation) {
    // A canvas that is still on, for example after a cancelled hide, means the entity is visible,
    // so the reset is skipped there.
    if (!_canvas->IsEnabled()) {
        ResetAnimationsDefaultState();
    }
    SetCanvasEnabled(true);
    OnShowBegin();
    IsOpen.SetValue(true);
    if (withAnimation) {
        try {
            co_await PlayShowAnimations();
        } catch (const Engine::OperationCanceled&) {
            // A newer animated show or hide took over.
            _showAnimationDisposables.Clear();
            co_return;
        }
    }
    _showAnimationDisposables.Clear();
    OnShowEnd();
}

Engine::AsyncTask<> UIEntity::HideInternal(bool withAnimation) {
    // Show-time subscriptions go before the hook and the IsOpen change, so they no longer react to
    // either.
    _showtimeDisposables.Clear();
    _buttonsBindingsDisposables.Clear();
    OnHideBegin();
    IsOpen.SetValue(false);
    if (withAnimation) {
        try {
            co_await PlayHideAnimations();
        } catch (const Engine::OperationCanceled&) {
            // A newer animated show or hide took over; the entity stays visible.
            _hideAnimationDisposables.Clear();
            // IsOpen has been false since before the animations began, and neither OnHideEnd nor
            // the canvas switch-off runs on this path.
            co_return;
        }
    }
    _hideAnimationDisposables.Clear();
    // The reset comes before OnHideEnd, so that hook sees the animations in their default state
    // with the canvas still on.
    ResetAnimationsDefaultState();
    OnHideEnd();
    SetCanvasEnabled(false);
}

// Called directly, this passes a cancellation on to its caller; the catch sits in ShowInternal and
// HideInternal.
Engine::AsyncTask<> UIEntity::PlayShowAnimations() {
    co_await PlayAnimationSet(_openAnimations, true);
}

Engine::AsyncTask<> UIEntity::PlayHideAnimations() {
    co_await PlayAnimationSet(_closeAnimations, false);
}

Engine::AsyncTask<> UIEntity::PlayAnimationSet(const std::vector<AnimationData>& animations, bool show) {
    BeforeStart(animations);
    // The old source must be cancelled before it is replaced, because the running set holds that
    // source's token. The new set needs a fresh source, or it would start out cancelled.
    _animationsCTS.Cancel();
    _animationsCTS = Engine::CancellationTokenSource();
    const Engine::CancellationToken token = _animationsCTS.Token();
    std::vector<Engine::AsyncTask<>> playing;
    // The listed animations and the subclass's own one start together under the same token and are
    // awaited as one group.
    playing.push_back(PlayAnimations(animations, token));
    playing.push_back(show ? ShowAnimation(token) : HideAnimation(token));
    co_await AsyncTaskExtension::WhenAllFailFast(std::move(playing));
}

void UIEntity::BeforeStart(const std::vector<AnimationData>& animations) {
    for (const AnimationData& entry : animations) {
        if (UIAnimation* animation = entry.Animation.Get()) {
            animation->BeforeStart();
        }
    }
}

Engine::AsyncTask<> UIEntity::PlayAnimations(const std::vector<AnimationData>& animations,
                                             Engine::CancellationToken token) {
    std::vector<Engine::AsyncTask<>> playing;
    for (const AnimationData& entry : animations) {
        // Entries without an animation are left out here, so their delay does not lengthen the
        // set.
        if (entry.Animation) {
            playing.push_back(PlayAnimation(entry, token));
        }
    }
    co_await AsyncTaskExtension::WhenAllFailFast(std::move(playing));
}

// The entry is taken by value because the coroutine can be suspended in the delay while
// SetOpenAnimations or SetCloseAnimations replaces the list. With one entry delayed by 0.5 and
// another without a delay, the second plays at once and the first half a second later.
Engine::AsyncTask<> UIEntity::PlayAnimation(AnimationData entry, Engine::CancellationToken token) {
    if (entry.StartWithDelay) {
        co_await Engine::Delay(entry.Delay, Engine::TimeScaleType::UNSCALED, token);
    }
    // The reference is read after the delay, so an animation that disappeared in the meantime is
    // skipped.
    if (UIAnimation* animation = entry.Animation.Get()) {
        co_await animation->Play(token);
    }
}

void UIEntity::ResetAnimationsDefaultState() {
    // Both lists are reset, whichever one played last.
    for (const std::vector<AnimationData>* list : {&_openAnimations, &_closeAnimations}) {
        for (const AnimationData& entry : *list) {
            if (UIAnimation* animation = entry.Animation.Get()) {
                animation->ResetDefaultState();
            }
        }
    }
}

} // namespace Bramblekit::Core::UI
