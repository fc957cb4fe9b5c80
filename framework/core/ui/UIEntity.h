// Base of every window and panel. It owns the one show and the one hide sequence that all screens
// go through: canvas and input on or off, a fixed series of hooks for subclasses, the listed open
// or close animations (each optionally after a delay), cancellation of an older animation set by a
// newer one, and the subscription bags tied to the time the entity is shown.
#pragma once

#include <vector>

#include "engine/async/AsyncTask.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/core/Ref.h"
#include "engine/reactive/DisposableBag.h"
#include "engine/reactive/ObservableValue.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"

#include "framework/core/ui/UIAnimation.h"
#include "framework/utilities/MBWithLog.h"

namespace Bramblekit::Core::UI {

namespace Manager {
class UIManager;
}

class UIEntity : public Utilities::MBWithLog {
public:
    /// One listed animation of a template: what plays, and whether it waits `Delay` seconds of
    /// real time first. Entries without an animation are skipped.
    struct AnimationData {
        Engine::Ref<UIAnimation> Animation;
        bool StartWithDelay = false;
        float Delay = 0.f;
    };

    /// True from the start of a show to the start of the next hide.
    Engine::ObservableValue<bool> IsOpen{false};

    /// Requests to show or hide; the UI manager decides what happens (windows and panels differ).
    Engine::AsyncTask<> Show(bool withAnimation);
    Engine::AsyncTask<> Hide(bool withAnimation);

    /// The button the keyboard's focus starts on when this entity comes on top; none by default.
    virtual Engine::Button* DefaultFocus() const { return nullptr; }
    /// Whether the keys move the focus among this entity's buttons while it is shown; default true.
    virtual bool TakesKeyboardFocus() const { return true; }
    /// Esc (or a controller's back button) while this entity is in the keys' scope; true when it
    /// went back, which ends the key there. Nothing, and false, by default.
    virtual bool OnBack() { return false; }

    /// The root's canvas group; transitions fade it.
    Engine::CanvasGroup* CG() const { return _canvasGroup.Get(); }

    /// The listed open (close) animations together with the subclass's own show (hide) animation.
    Engine::AsyncTask<> PlayShowAnimations();
    Engine::AsyncTask<> PlayHideAnimations();

    /// Set by the template: played by every show (hide) with animation.
    void SetOpenAnimations(std::vector<AnimationData> animations) { _openAnimations = std::move(animations); }
    void SetCloseAnimations(std::vector<AnimationData> animations) { _closeAnimations = std::move(animations); }

protected:
    /// Once per entity, awaited before it registers; may await other managers.
    virtual Engine::AsyncTask<> OnCreation() { co_return; }
    /// At every show, once canvas and input are on and before IsOpen turns true.
    virtual void OnShowBegin() {}
    /// At every show with animation, alongside the listed open animations.
    virtual Engine::AsyncTask<> ShowAnimation(Engine::CancellationToken) { co_return; }
    /// When a show completes; not after a show cancelled by a newer animated sequence.
    virtual void OnShowEnd() {}
    /// At every hide, once the show-time bags are cleared and before IsOpen turns false.
    virtual void OnHideBegin() {}
    /// At every hide with animation, alongside the listed close animations.
    virtual Engine::AsyncTask<> HideAnimation(Engine::CancellationToken) { co_return; }
    /// When a hide completes, before canvas and input go off; not after a cancelled hide.
    virtual void OnHideEnd() {}

    /// Subscriptions that live while the entity is shown; cleared at every hide.
    Engine::DisposableBag& ShowtimeDisposables() { return _showtimeDisposables; }
    /// Button handlers of the shown entity; cleared at every hide.
    Engine::DisposableBag& ButtonsBindingsDisposables() { return _buttonsBindingsDisposables; }
    /// Whatever a show animation starts; cleared when a show sequence ends.
    Engine::DisposableBag& ShowAnimationDisposables() { return _showAnimationDisposables; }
    /// Whatever a hide animation starts; cleared when a hide sequence ends.
    Engine::DisposableBag& HideAnimationDisposables() { return _hideAnimationDisposables; }

    /// Presses `button` from the keys as a pointer's click would, when it could be pressed now.
    static void PressFromKeys(Engine::Button* button);

    void OnCreate() override { CreationStep(); }
    void OnDisable() override;

    Engine::Ref<Manager::UIManager> _uiManager;

private:
    friend class Manager::UIManager;

    Engine::AsyncTask<> OnCreationInternal();
    Engine::AsyncTask<> ShowInternal(bool withAnimation);
    Engine::AsyncTask<> HideInternal(bool withAnimation);

    Engine::AsyncTask<> CreationStep();
    void BindButtonClicks();
    /// Jumps every animation of the set to its start state, cancels the set now playing and
    /// plays this one with `ownAnimation` under a new token.
    Engine::AsyncTask<> PlayAnimationSet(const std::vector<AnimationData>& animations, bool show);
    static void BeforeStart(const std::vector<AnimationData>& animations);
    Engine::AsyncTask<> PlayAnimations(const std::vector<AnimationData>& animations, Engine::CancellationToken token);
    Engine::AsyncTask<> PlayAnimation(AnimationData animation, Engine::CancellationToken token);
    void ResetAnimationsDefaultState();
    void SetCanvasEnabled(bool enabled);

    std::vector<AnimationData> _openAnimations;
    std::vector<AnimationData> _closeAnimations;
    Engine::DisposableBag _showtimeDisposables;
    Engine::DisposableBag _buttonsBindingsDisposables;
    Engine::DisposableBag _showAnimationDisposables;
    Engine::DisposableBag _hideAnimationDisposables;
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::GraphicRaycaster> _graphicRaycaster;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    std::vector<Engine::Ref<Engine::Button>> _buttons;
    Engine::CancellationTokenSource _animationsCTS;
};

} // namespace Bramblekit::Core::UI
