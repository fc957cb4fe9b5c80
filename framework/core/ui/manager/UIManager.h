// The UI manager: the root of the UI. It builds a fixed tree of containers under its own object
// (entities by kind, then transitions, then the fade overlay on top), creates every entity and
// transition its configuration lists, registers each entity under its exact class once its
// creation hooks have run, and keeps the window stack and the shown panels. It registers with the
// managers container by hand and is never catalogued.
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/AsyncTask.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"
#include "engine/reactive/DisposableBag.h"
#include "engine/reactive/FrameRoutine.h"
#include "engine/reactive/ObservableValue.h"
#include "engine/reactive/Signal.h"
#include "engine/render/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"

#include "framework/core/managers/ManagerBase.h"
#include "framework/core/ui/TaskFactory.h"
#include "framework/core/ui/UIClass.h"
#include "framework/core/ui/UIConfig.h"
#include "framework/core/ui/UIEntity.h"
#include "framework/core/ui/UIPanel.h"
#include "framework/core/ui/UITransition.h"
#include "framework/core/ui/UIWindow.h"

namespace Bramblekit::Core::UI::Manager {

class UIManager : public ManagersCore::Manager<> {
public:
    /// Seconds of real time an asynchronous resolve of an entity waits.
    static constexpr float DEFAULT_TIMEOUT = 30.f;
    /// The layer of every UI object.
    static constexpr int UI_LAYER = 5;

    /// `startFaded`: the fade overlay starts opaque. `startFadeColor`: its colour at start (the
    /// alpha is ignored). `logEnabled`: the optional diagnostic lines are written.
    explicit UIManager(const UIConfig* uiConfig, bool startFaded = true,
                       Engine::Color startFadeColor = Engine::Color::Black(), bool logEnabled = false)
        : _uiConfig(uiConfig), _startFaded(startFaded), _startFadeColor(startFadeColor), _logEnabled(logEnabled) {}

    /// Fired once per click of any button of any entity.
    Engine::Signal<> UiButtonClicked;

    Engine::Canvas* MainCanvas() const { return _mainCanvas.Get(); }
    Engine::CanvasScaler* MainCanvasScaler() const { return _mainCanvasScaler.Get(); }
    Engine::CanvasGroup* MainCG() const { return _mainCG.Get(); }

    // Entity registry.

    /// The registered entity of exactly class T, or null.
    template <class T> T* ResolveUIEntity() const {
        return dynamic_cast<T*>(ResolveUIEntity(Engine::TypeName::Id<T>()));
    }
    UIEntity* ResolveUIEntity(Engine::TypeId entityType) const;
    /// Waits up to `timeOut` seconds of real time for the registration of exactly class T.
    template <class T> Engine::AsyncTask<T*> ResolveUIEntityAsync(float timeOut) {
        UIEntity* entity = co_await ResolveUIEntityAsync(Engine::TypeName::Id<T>(), timeOut);
        co_return dynamic_cast<T*>(entity);
    }
    Engine::AsyncTask<UIEntity*> ResolveUIEntityAsync(Engine::TypeId entityType, float timeOut);

    /// Short class names of the registered entities, sorted.
    std::vector<std::string> RegisteredEntityNames() const;
    /// The keys of the available transitions, in the configuration's order.
    std::vector<std::string> TransitionKeys() const;

    // Windows and panels.

    /// Makes the registered window of class T current, closing the current one (with its close
    /// animations when asked); the new window always opens with animation.
    template <class T> Engine::AsyncTask<> ShowWindow(bool withPreviousWindowCloseAnimation);
    Engine::AsyncTask<> HideWindow(UIWindow* window, bool withAnimation);
    Engine::AsyncTask<> HideCurrentWindow(bool withAnimation);
    template <class T> Engine::AsyncTask<> ShowPanel(bool withAnimation) {
        co_await ShowPanel(Engine::TypeName::Id<T>(), withAnimation);
    }
    Engine::AsyncTask<> HidePanel(UIPanel* panel, bool withAnimation);
    /// Hides, with animation, every shown panel of class T (or derived) but the exceptions.
    template <class T> void HideAllPanelsOfType(const std::vector<UIPanel*>& exceptions = {});
    /// Hides the current window and then every shown panel, without animation.
    void HideAllUI();
    /// While false no control of any entity reacts to input.
    void SetAllUiInteractable(bool interactable);
    Engine::ReadOnlyObservableValue<Engine::Ref<UIWindow>> CurrentWindow() const { return _currentWindow.AsReadOnly(); }
    const std::vector<Engine::Ref<UIPanel>>& ShowedPanels() const { return _showedPanels; }

    // Transitions.

    /// Shows the window of class T through the transition `transitionKey`; a missing key falls
    /// back to a plain window change.
    template <class T> Engine::AsyncTask<> ShowWindowWithTransition(std::string transitionKey, TaskFactory taskToAwait);
    /// Plays a transition over the current window without changing windows.
    Engine::AsyncTask<> ShowTransition(std::string transitionKey, TaskFactory taskToAwait);

    // Fade overlay.

    /// The overlay's colour, always opaque: the alpha of `newColor` is ignored.
    void SetFadeColor(Engine::Color newColor);
    /// Covers the screen over `duration` seconds of scaled time.
    Engine::AsyncTask<> Fade(float duration) { return FadeTo(1.f, duration); }
    /// Reveals the screen over `duration` seconds of scaled time.
    Engine::AsyncTask<> FadeOut(float duration) { return FadeTo(0.f, duration); }
    /// Completes after `duration` seconds and one more update pass, whether or not a newer fade
    /// has taken the overlay over meanwhile.
    Engine::AsyncTask<> FadeTo(float targetAlpha, float duration);

protected:
    /// The containers of the entity kinds, in draw order; transitions are appended after them.
    virtual std::vector<std::pair<Engine::SceneObject*, UIClass>> GetHierarchyStructure();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UI::UIEntity;
    friend class UI::UIWindow;

    /// An announced new instance: its exact class and the entity.
    struct NewEntity {
        std::optional<Engine::TypeId> type;
        Engine::Ref<UIEntity> entity;
        bool operator==(const NewEntity&) const = default;
    };

    void Initialize();
    void CreateHierarchy();
    void AddAsEntitiesParent(Engine::SceneObject& object);
    Engine::AsyncTask<> CreateEntities();
    void CreateEntity(const UIEntityData& entry);
    void CreateTransition(const std::string& key, const Engine::Template& prefab);
    /// An instance of `prefab` under the default container, logged when asked.
    Engine::SceneObject* Instantiate(const Engine::Template& prefab);
    /// Moves `instance` under the first container whose class `component` is or derives from.
    void PlaceInContainer(Engine::SceneObject& instance, const Engine::Component& component);
    Engine::AsyncTask<> AddEntity(NewEntity entityData);
    bool RefuseDuplicate(Engine::TypeId entityType, UIEntity& entity);
    void OptionalLog(const std::string& text) const;

    Engine::AsyncTask<> ShowUIEntityInternal(UIEntity* entity, bool withAnimation);
    Engine::AsyncTask<> HideUIEntityInternal(UIEntity* entity, bool withAnimation);
    Engine::AsyncTask<> ShowWindow(UIWindow* window, bool withAnimation);
    /// Makes `window` current again after the window above it was hidden.
    Engine::AsyncTask<> ReturnToWindow(UIWindow* window, bool withAnimation);
    /// Starts hiding the shown window-dependent panels `window` does not name, last one first.
    void HidePanelsNotNamedBy(const UIWindow& window, bool withAnimation);
    std::vector<UIPanel*> ShownPanelsNotNamedBy(const UIWindow& window) const;
    Engine::AsyncTask<> OpenWindowBase(UIWindow* window, bool withAnimation, bool push = true);
    Engine::AsyncTask<> HideWindowBase(UIWindow* window, bool withAnimation);
    Engine::AsyncTask<> ShowPanel(UIPanel* panel, bool withAnimation);
    Engine::AsyncTask<> ShowPanel(Engine::TypeId panelType, bool withAnimation);
    void HideAllPanels();
    void HideAllWindowDependentPanels();
    bool IsShown(const UIPanel* panel) const;

    Engine::AsyncTask<> ShowWindowWithTransition(UIWindow* windowToOpen, std::string transitionKey,
                                                 TaskFactory taskToAwait);
    /// The transition of `key`; null, with an error line, when there is none.
    UITransition* FindTransition(const std::string& key) const;

    Engine::FrameRoutine FadeLerp(float to, float duration);
    void SetFadeBlocksInput(bool blocks);

    const UIConfig* _uiConfig;
    bool _startFaded;
    Engine::Color _startFadeColor;
    bool _logEnabled;
    std::vector<std::pair<std::string, Engine::Ref<UITransition>>> _availableTransitions;
    std::map<Engine::TypeId, Engine::Ref<UIEntity>> _registeredEntities;
    Engine::ObservableValue<Engine::Ref<UIEntity>> _newRegisteredEntity;
    Engine::ObservableValue<NewEntity> _newEntity;
    std::vector<std::pair<UIClass, Engine::Ref<Engine::SceneObject>>> _showHierarchy;
    Engine::Ref<Engine::SceneObject> _defaultEntitiesParent;
    std::vector<Engine::Ref<UIPanel>> _showedPanels;
    std::vector<Engine::Ref<UIWindow>> _windowsStack;
    Engine::ObservableValue<Engine::Ref<UIWindow>> _currentWindow;
    Engine::Ref<Engine::Canvas> _mainCanvas;
    Engine::Ref<Engine::CanvasScaler> _mainCanvasScaler;
    Engine::Ref<Engine::CanvasGroup> _mainCG;
    Engine::Ref<Engine::CanvasGroup> _fadeCG;
    Engine::Ref<Engine::Image> _fadeImage;
    Engine::DisposableBag _fadeDisposable;
    Engine::DisposableBag _lifetimeDisposables;
};

template <class T> Engine::AsyncTask<> UIManager::ShowWindow(bool withPreviousWindowCloseAnimation) {
    UIWindow* window = ResolveUIEntity<T>();
    if (!window) {
        window = co_await ResolveUIEntityAsync<T>(DEFAULT_TIMEOUT);
    }
    if (window) {
        co_await ShowWindow(window, withPreviousWindowCloseAnimation);
    }
}

template <class T> void UIManager::HideAllPanelsOfType(const std::vector<UIPanel*>& exceptions) {
    // A copy: each hide leaves the list at once.
    const std::vector<Engine::Ref<UIPanel>> shown = _showedPanels;
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        UIPanel* panel = it->Get();
        const bool excepted = std::find(exceptions.begin(), exceptions.end(), panel) != exceptions.end();
        if (panel && !excepted && dynamic_cast<T*>(panel)) {
            panel->Hide(true).Forget();
        }
    }
}

template <class T>
Engine::AsyncTask<> UIManager::ShowWindowWithTransition(std::string transitionKey, TaskFactory taskToAwait) {
    UIWindow* window = co_await ResolveUIEntityAsync<T>(DEFAULT_TIMEOUT);
    if (window) {
        co_await ShowWindowWithTransition(window, std::move(transitionKey), std::move(taskToAwait));
    }
}

} // namespace Bramblekit::Core::UI::Manager
