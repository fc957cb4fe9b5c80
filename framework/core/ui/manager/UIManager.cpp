/*
 * Builds the UI container tree, fills it from the configuration and runs window, panel, transition
 * and fade changes on it. Creation places an instance and announces it through `_newEntity`; the
 * subscriber awaits the entity's creation hooks, registers it by exact class and publishes it to
 * waiting resolves. The window stack keeps covered windows, so hiding the top one brings back the
 * one below, while the shown-panel list decides whether a panel show or hide has any effect.
 * Initialize must come first, as it makes the containers, the subscription and the overlay. Work
 * started through RunParallel is not awaited by its starter.
 */
#include "framework/core/ui/manager/UIManager.h"

#include <algorithm>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Delay.h"
#include "engine/async/OperationCanceled.h"
#include "engine/async/Yield.h"
#include "engine/core/Format.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/reactive/FrameRoutineRunner.h"
#include "engine/reactive/WaitUntilValue.h"

#include "framework/core/extensions/AsyncTaskExtension.h"
#include "framework/core/managers/ManagersContainer.h"
#include "framework/core/ui/UIPopUpPanel.h"
#include "framework/core/ui/UISelfDependentPanel.h"
#include "framework/core/ui/UIWindowDependentPanel.h"

namespace Bramblekit::Core::UI::Manager {

using Extensions::AsyncTaskExtension;
using ManagersCore::ManagersContainer;

// Life of the manager.

void UIManager::OnCreate() {
    Initialize();
    // Initialize destroys the manager when it has no configuration, and CreateEntities reads the
    // configuration without testing it.
    if (IsAlive()) {
        AsyncTaskExtension::RunParallel(CreateEntities());
    }
}

// Registration follows the enabled state: this method and OnDisable are a pair, and both leave the
// container alone when it is unavailable.
void UIManager::OnEnable() {
    if (ManagersContainer::IsAvailable()) {
        ManagersContainer::Instance()->RegisterManager<UIManager>(this);
    }
}

void UIManager::OnDisable() {
    if (ManagersContainer::IsAvailable()) {
        ManagersContainer::Instance()->UnregisterManager<UIManager>(this);
    }
    // The announcement subscription goes too and is not renewed by a later enable.
    _lifetimeDisposables.Clear();
}

void UIManager::Initialize() {
    if (!_uiConfig) {
        LogError("UIConfig should be stated!");
        LogError("Self destructed.");
        Engine::Object::Destroy(this);
        return;
    }
    Engine::SceneObject& root = GetSceneObject();
    _mainCanvas = root.GetComponent<Engine::Canvas>();
    _mainCanvasScaler = root.GetComponent<Engine::CanvasScaler>();
    _mainCG = root.GetComponent<Engine::CanvasGroup>();
    // The subscription has to exist before CreateEntities runs: each announcement replaces the
    // previous one in the value, so a later subscriber would meet only the latest.
    _newEntity
        .Subscribe([this](const NewEntity& announced) {
            // The empty pair the value holds from the start is replayed on subscribe; skip it.
            if (announced.type && announced.entity) {
                AsyncTaskExtension::RunParallel(AddEntity(announced));
            }
        })
        .AddTo(_lifetimeDisposables);
    // The hierarchy must stand before the fade below, since FadeTo writes to the canvas group and
    // image made there.
    CreateHierarchy();
    _windowsStack.clear();
    // A zero duration sets the overlay without waiting: alpha 1 with input blocked when starting
    // faded, otherwise alpha 0 with input let through.
    AsyncTaskExtension::RunParallel(_startFaded ? Fade(0.f) : FadeOut(0.f));
}

// The container tree.

std::vector<std::pair<Engine::SceneObject*, UIClass>> UIManager::GetHierarchyStructure() {
    // The order is also the match order of PlaceInContainer: an override that lists a base class
    // before a class derived from it would send the derived entities to the base's container.
    return {{Engine::SceneObject::CreateUI("Windows"), UIClass::Of<UIWindow>()},
            {Engine::SceneObject::CreateUI("WindowDependentPanels"), UIClass::Of<UIWindowDependentPanel>()},
            {Engine::SceneObject::CreateUI("SelfDependentPanels"), UIClass::Of<UISelfDependentPanel>()},
            {Engine::SceneObject::CreateUI("PopUpPanels"), UIClass::Of<UIPopUpPanel>()}};
}

void UIManager::CreateHierarchy() {
    // New instances land here first, and one whose class matches no container stays here.
    Engine::SceneObject* defaultParent = Engine::SceneObject::CreateUI("DefaultParent");
    AddAsEntitiesParent(*defaultParent);
    _defaultEntitiesParent = defaultParent;

    std::vector<std::pair<Engine::SceneObject*, UIClass>> structure = GetHierarchyStructure();
    structure.emplace_back(Engine::SceneObject::CreateUI("Transitions"), UIClass::Of<UITransition>());
    for (auto& [container, kind] : structure) {
        AddAsEntitiesParent(*container);
        _showHierarchy.emplace_back(kind, container);
    }

    // Added after the containers, so the overlay is the last sibling and lies above the
    // transitions too.
    Engine::SceneObject* fade = Engine::SceneObject::CreateUI("FadeImage");
    AddAsEntitiesParent(*fade);
    _fadeCG = fade->AddComponent<Engine::CanvasGroup>();
    _fadeImage = fade->AddComponent<Engine::Image>();
    _fadeImage->SetRaycastTarget(false);
    SetFadeColor(_startFadeColor);
}

void UIManager::AddAsEntitiesParent(Engine::SceneObject& object) {
    object.SetLayer(UI_LAYER);
    object.SetParent(&GetSceneObject(), false);
    Engine::RectTransform* rect = object.GetRectTransform();
    // Anchors at opposite corners of the parent together with zero offsets keep the object as
    // large as the root, whatever size that has.
    rect->SetAnchorMin({0.f, 0.f});
    rect->SetAnchorMax({1.f, 1.f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetLocalPosition(glm::vec3(0.f));
    rect->SetLocalScale(glm::vec3(1.f));
    rect->SetOffsetMin({0.f, 0.f});
    rect->SetOffsetMax({0.f, 0.f});
}

// Creating the entities and transitions.

Engine::AsyncTask<> UIManager::CreateEntities() {
    // The entries are copied, so the loops below do not walk the configuration's own list across
    // suspensions.
    std::vector<UIEntityData> toCreate;
    for (const UIEntityData& entry : _uiConfig->UIEntities) {
        if (entry.Prefab) {
            toCreate.push_back(entry);
        }
    }
    for (const auto& [key, prefab] : _uiConfig->Transitions) {
        // A template cleared by the configuration's check has been reported already.
        if (prefab) {
            CreateTransition(key, *prefab);
        }
    }
    bool createdAny = false;
    // Start-up entries are created together in one pass, the others one per update to spread the
    // cost. With two start-up and three other entries, both start-up ones appear at once, and the
    // other three follow one by one with an update between them.
    for (const UIEntityData& entry : toCreate) {
        if (entry.LoadAtStartUp) {
            CreateEntity(entry);
            createdAny = true;
        }
    }
    if (createdAny) {
        co_await Engine::Yield(Engine::FrameTiming::Update);
    }
    for (const UIEntityData& entry : toCreate) {
        if (!entry.LoadAtStartUp) {
            CreateEntity(entry);
            co_await Engine::Yield(Engine::FrameTiming::Update);
        }
    }
}

Engine::SceneObject* UIManager::Instantiate(const Engine::Template& prefab) {
    Engine::SceneObject* instance = prefab.Instantiate(_defaultEntitiesParent.Get());
    OptionalLog(Engine::Format("{0} => instantiated at {1} -> frame = {2}", prefab.GetName(),
                               Engine::Time::RealtimeSinceStartup(), Engine::Time::FrameCount()));
    return instance;
}

void UIManager::PlaceInContainer(Engine::SceneObject& instance, const Engine::Component& component) {
    for (const auto& [kind, container] : _showHierarchy) {
        // The first matching container wins; without a match the instance keeps the default parent
        // it was instantiated under.
        if (kind.IsBaseOf(component)) {
            // Every container covers the whole UI, so the template's own rect is kept as authored.
            instance.SetParent(container.Get(), false);
            return;
        }
    }
}

void UIManager::CreateEntity(const UIEntityData& entry) {
    Engine::SceneObject* instance = Instantiate(*entry.Prefab);
    UIEntity* entity = instance->GetComponent<UIEntity>();
    if (!entity) {
        // Only a template registered after the configuration was checked gets here.
        Engine::Logger::Error("[UIConfig]: " + entry.Prefab->GetName() + " should contain attached UIWindow script.");
        Engine::Object::Destroy(instance);
        return;
    }
    PlaceInContainer(*instance, *entity);
    // Switched off before the announcement, so the entity neither draws nor takes clicks through
    // these while its hooks run. Both components are used untested, so the template has to carry
    // them.
    instance->GetComponent<Engine::Canvas>()->SetEnabled(false);
    instance->GetComponent<Engine::GraphicRaycaster>()->SetEnabled(false);
    // The key is the entity's dynamic class, not UIEntity, which is what lets later lookups ask
    // for an exact class. Setting the value is what starts AddEntity.
    _newEntity.SetValue({Engine::TypeId(typeid(*entity)), entity});
}

void UIManager::CreateTransition(const std::string& key, const Engine::Template& prefab) {
    Engine::SceneObject* instance = Instantiate(prefab);
    UITransition* transition = instance->GetComponent<UITransition>();
    if (!transition) {
        Engine::Logger::Error("[UIConfig]: " + prefab.GetName() + " should contain attached UITransition script.");
        Engine::Object::Destroy(instance);
        return;
    }
    PlaceInContainer(*instance, *transition);
    instance->GetComponent<Engine::Canvas>()->SetEnabled(false);
    instance->GetComponent<Engine::GraphicRaycaster>()->SetEnabled(false);
    // Kept in configuration order; FindTransition searches from the front.
    _availableTransitions.emplace_back(key, transition);
}

// The registry.

bool UIManager::RefuseDuplicate(Engine::TypeId entityType, UIEntity& entity) {
    if (_registeredEntities.count(entityType) == 0) {
        return false;
    }
    LogError(Engine::Format("Couldn't register ui entity {0} -> Another instance of this entity is already registered.",
                            Engine::TypeName::Full(entityType)));
    Engine::Object::Destroy(&entity.GetSceneObject());
    return true;
}

// The announcement is taken by value, because the coroutine suspends in the creation hooks while
// `_newEntity` may already hold the next entity.
Engine::AsyncTask<> UIManager::AddEntity(NewEntity entityData) {
    const Engine::TypeId entityType = *entityData.type;
    Engine::Ref<UIEntity> entity = entityData.entity;
    if (RefuseDuplicate(entityType, *entity)) {
        co_return;
    }
    co_await entity->OnCreationInternal();
    // Tested again: a second instance announced while the first was still in its hooks passed
    // the first test.
    if (!entity || RefuseDuplicate(entityType, *entity)) {
        co_return;
    }
    // Stored before it is published, so whoever is woken by the new value already finds the entity
    // in the registry.
    _registeredEntities.emplace(entityType, entity);
    _newRegisteredEntity.SetValue(entity);
    OptionalLog(Engine::Format("{0} => registered at {1} -> frame = {2}", entity->GetSceneObject().GetName(),
                               Engine::Time::RealtimeSinceStartup(), Engine::Time::FrameCount()));
}

// Null stands both for a class that was never registered and for a reference that has become
// empty.
UIEntity* UIManager::ResolveUIEntity(Engine::TypeId entityType) const {
    auto found = _registeredEntities.find(entityType);
    return found == _registeredEntities.end() ? nullptr : found->second.Get();
}

Engine::AsyncTask<UIEntity*> UIManager::ResolveUIEntityAsync(Engine::TypeId entityType, float timeOut) {
    // The registry is asked first because the observable value holds only the latest registration:
    // a class registered earlier and followed by another would never be replayed to the wait
    // below.
    if (UIEntity* registered = ResolveUIEntity(entityType)) {
        co_return registered;
    }
    Engine::CancellationTokenSource timeout;
    timeout.CancelAfter(timeOut);
    // Only the exact class matches; the value replays the most recent registration at once.
    auto isAwaitedClass = [entityType](const Engine::Ref<UIEntity>& entity) {
        return entity && Engine::TypeId(typeid(*entity.Get())) == entityType;
    };
    try {
        Engine::Ref<UIEntity> match =
            co_await Engine::WaitUntilValue(_newRegisteredEntity.AsReadOnly(), isAwaitedClass, timeout.Token());
        // A timeout can show up in two ways, as an exception or as a normal return with the token
        // cancelled; both end in the error line and a null result.
        if (!timeout.IsCancellationRequested()) {
            co_return match.Get();
        }
    } catch (const Engine::OperationCanceled&) {
        // Timed out: reported below.
    }
    LogError(
        Engine::Format("Awaiting for UI Entity ({0}) registration timed out!", Engine::TypeName::Full(entityType)));
    co_return nullptr;
}

std::vector<std::string> UIManager::RegisteredEntityNames() const {
    std::vector<std::string> names;
    for (const auto& [type, entity] : _registeredEntities) {
        if (entity) {
            names.push_back(Engine::TypeName::Short(Engine::TypeName::Full(type)));
        }
    }
    // The map is ordered by type id, so the names need a sort of their own.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> UIManager::TransitionKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, transition] : _availableTransitions) {
        keys.push_back(key);
    }
    return keys;
}

void UIManager::OptionalLog(const std::string& text) const {
    if (_logEnabled) {
        Log(text);
    }
}

// Windows and panels.

Engine::AsyncTask<> UIManager::ShowUIEntityInternal(UIEntity* entity, bool withAnimation) {
    if (auto* window = dynamic_cast<UIWindow*>(entity)) {
        co_await ShowWindow(window, withAnimation);
    } else if (auto* panel = dynamic_cast<UIPanel*>(entity)) {
        co_await ShowPanel(panel, withAnimation);
    } else {
        LogError(Engine::Format("[{0}] {1} is neither UIWindow nor UIPanel!", entity->GetSceneObject().GetName(),
                                Engine::TypeName::Full(typeid(*entity))));
    }
}

Engine::AsyncTask<> UIManager::HideUIEntityInternal(UIEntity* entity, bool withAnimation) {
    if (auto* window = dynamic_cast<UIWindow*>(entity)) {
        co_await HideWindow(window, withAnimation);
    } else if (auto* panel = dynamic_cast<UIPanel*>(entity)) {
        co_await HidePanel(panel, withAnimation);
    } else {
        LogError(Engine::Format("[{0}] {1} is neither UIWindow nor UIPanel!", entity->GetSceneObject().GetName(),
                                Engine::TypeName::Full(typeid(*entity))));
    }
}

std::vector<UIPanel*> UIManager::ShownPanelsNotNamedBy(const UIWindow& window) const {
    const std::vector<Engine::TypeId>& named = window.AccompanyingPanels();
    std::vector<UIPanel*> panels;
    for (const Engine::Ref<UIPanel>& shown : _showedPanels) {
        UIPanel* panel = shown.Get();
        // The comparison uses the exact class, so a panel derived from a named class still counts
        // as not named. With window-dependent panels A, B and C shown and a window naming only B,
        // the result is A and C, in the order they were shown.
        if (panel && dynamic_cast<UIWindowDependentPanel*>(panel) &&
            std::find(named.begin(), named.end(), Engine::TypeId(typeid(*panel))) == named.end()) {
            panels.push_back(panel);
        }
    }
    return panels;
}

void UIManager::HidePanelsNotNamedBy(const UIWindow& window, bool withAnimation) {
    // Collected up front because every HidePanel removes its panel from `_showedPanels`, which
    // must not change while it is being walked.
    const std::vector<UIPanel*> toHide = ShownPanelsNotNamedBy(window);
    for (auto it = toHide.rbegin(); it != toHide.rend(); ++it) {
        AsyncTaskExtension::RunParallel(HidePanel(*it, withAnimation));
    }
}

// The current window is hidden through HideWindowBase, not HideWindow, so it stays on the stack to
// be returned to: showing B over A turns the stack [A] into [A, B]. Its hiding is awaited, while
// the panels that leave are only started and may still be closing as the new window opens.
Engine::AsyncTask<> UIManager::ShowWindow(UIWindow* window, bool withAnimation) {
    if (UIWindow* current = _currentWindow.Value().Get()) {
        co_await HideWindowBase(current, withAnimation);
    }
    HidePanelsNotNamedBy(*window, withAnimation);
    co_await OpenWindowBase(window, true);
}

Engine::AsyncTask<> UIManager::ReturnToWindow(UIWindow* window, bool withAnimation) {
    // The window above has been hidden and popped already, and this one is on the stack.
    HidePanelsNotNamedBy(*window, withAnimation);
    // No push here: the window is already on top, and a second entry would make it come back once
    // more after being hidden.
    co_await OpenWindowBase(window, true, false);
}

Engine::AsyncTask<> UIManager::OpenWindowBase(UIWindow* window, bool withAnimation, bool push) {
    for (Engine::TypeId panelType : window->AccompanyingPanels()) {
        // Not awaited, because a panel that is not registered yet may wait up to DEFAULT_TIMEOUT,
        // and the window should not be held up by it.
        AsyncTaskExtension::RunParallel(ShowPanel(panelType, withAnimation));
    }
    if (push) {
        _windowsStack.emplace_back(window);
    }
    // Published before the window's show is awaited, so observers see the new current window while
    // it is still opening.
    _currentWindow.SetValue(window);
    co_await window->ShowInternal(withAnimation);
}

Engine::AsyncTask<> UIManager::HideWindowBase(UIWindow* window, bool withAnimation) {
    co_await window->HideInternal(withAnimation);
}

Engine::AsyncTask<> UIManager::HideWindow(UIWindow* window, bool withAnimation) {
    // Only the top of the stack can be hidden; a window covered by another is refused with the
    // warning as well.
    if (_windowsStack.empty() || _windowsStack.back() != window) {
        LogWarning(
            Engine::Format("Couldn't hide {0} window. It is not opened.", Engine::TypeName::Full(typeid(*window))));
        co_return;
    }
    // Popped before the hide is awaited, so the stack no longer counts the window as open during
    // its animation. With [A, B], hiding B leaves [A], and A is then opened again without a push.
    _windowsStack.pop_back();
    co_await HideWindowBase(window, withAnimation);
    if (!_windowsStack.empty()) {
        if (UIWindow* below = _windowsStack.back().Get()) {
            AsyncTaskExtension::RunParallel(ReturnToWindow(below, withAnimation));
        }
    } else {
        // With the last window gone nothing names the window-dependent panels any more, so they
        // are hidden too, without animation.
        _currentWindow.SetValue(nullptr);
        HideAllWindowDependentPanels();
    }
}

Engine::AsyncTask<> UIManager::HideCurrentWindow(bool withAnimation) {
    if (_windowsStack.empty()) {
        LogWarning("Nothing to hide. There is no open window.");
        co_return;
    }
    co_await HideWindow(_windowsStack.back().Get(), withAnimation);
}

Engine::AsyncTask<> UIManager::ShowPanel(Engine::TypeId panelType, bool withAnimation) {
    UIEntity* entity = ResolveUIEntity(panelType);
    if (!entity) {
        entity = co_await ResolveUIEntityAsync(panelType, DEFAULT_TIMEOUT);
    }
    // A null from a timed-out resolve fails the cast as well, so nothing is shown; the error line
    // has been written by then.
    if (auto* panel = dynamic_cast<UIPanel*>(entity)) {
        co_await ShowPanel(panel, withAnimation);
    }
}

bool UIManager::IsShown(const UIPanel* panel) const {
    return std::find(_showedPanels.begin(), _showedPanels.end(), panel) != _showedPanels.end();
}

Engine::AsyncTask<> UIManager::ShowPanel(UIPanel* panel, bool withAnimation) {
    if (IsShown(panel)) {
        co_return; // a panel that stays across a window change is not shown again
    }
    // Listed before the animation is awaited, so a second show during it returns at the test
    // above. Moving the panel to the last sibling puts it above the others in its container.
    _showedPanels.emplace_back(panel);
    panel->GetSceneObject().SetAsLastSibling();
    co_await panel->ShowInternal(withAnimation);
}

Engine::AsyncTask<> UIManager::HidePanel(UIPanel* panel, bool withAnimation) {
    if (!IsShown(panel)) {
        co_return;
    }
    // Removed before the animation is awaited: a repeated hide does nothing, and a show requested
    // meanwhile is accepted as a new one.
    std::erase(_showedPanels, Engine::Ref<UIPanel>(panel));
    co_await panel->HideInternal(withAnimation);
}

void UIManager::HideAllPanels() {
    // A copy, since HidePanel shortens the list; walking it backwards closes the panel shown last
    // first.
    const std::vector<Engine::Ref<UIPanel>> shown = _showedPanels;
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        if (UIPanel* panel = it->Get()) {
            AsyncTaskExtension::RunParallel(HidePanel(panel, false));
        }
    }
}

void UIManager::HideAllWindowDependentPanels() {
    std::vector<UIPanel*> dependent;
    for (const Engine::Ref<UIPanel>& shown : _showedPanels) {
        // The cast of an empty reference gives null, so vanished panels are skipped along with
        // those of other kinds.
        if (dynamic_cast<UIWindowDependentPanel*>(shown.Get())) {
            dependent.push_back(shown.Get());
        }
    }
    for (auto it = dependent.rbegin(); it != dependent.rend(); ++it) {
        AsyncTaskExtension::RunParallel(HidePanel(*it, false));
    }
}

void UIManager::HideAllUI() {
    // When no window is open this only logs a warning, and the panels are hidden all the same.
    AsyncTaskExtension::RunParallel(HideCurrentWindow(false));
    HideAllPanels();
}

void UIManager::SetAllUiInteractable(bool interactable) {
    // The group sits on the root object, the parent of every container, so one switch covers all
    // entities.
    if (Engine::CanvasGroup* group = _mainCG.Get()) {
        group->SetInteractable(interactable);
    }
}

// Transitions.

UITransition* UIManager::FindTransition(const std::string& key) const {
    for (const auto& [availableKey, transition] : _availableTransitions) {
        // Empty references are passed over, so of several entries with the same key the first one
        // still present is used.
        if (availableKey == key && transition) {
            return transition.Get();
        }
    }
    LogError("Transition with key=\"" + key + "\" not found in UIConfig!");
    return nullptr;
}

Engine::AsyncTask<> UIManager::ShowWindowWithTransition(UIWindow* windowToOpen, std::string transitionKey,
                                                        TaskFactory taskToAwait) {
    UITransition* transition = FindTransition(transitionKey);
    if (!transition) {
        // Without a transition nothing covers the change, so the old window closes with its own
        // animation.
        co_await ShowWindow(windowToOpen, true);
        co_return;
    }
    // The leaving window and panels are fixed now, before the transition plays, and held as
    // references, because the reactions run later and must find out then whether each still
    // exists.
    Engine::Ref<UIWindow> currentWindow = _currentWindow.Value();
    std::vector<Engine::Ref<UIPanel>> panelsToHide;
    for (UIPanel* panel : ShownPanelsNotNamedBy(*windowToOpen)) {
        panelsToHide.emplace_back(panel);
    }
    // Each reaction runs at the signal's first firing only; the transition's own effect stands
    // in for the close animations of what leaves.
    Engine::DisposableBag reactions;
    // Shared by pointer, so copies of the reaction see one flag. The exchange yields false at the
    // first firing and true from then on, which turns later firings into no-ops.
    auto closed = std::make_shared<bool>(false);
    transition->CloseCurrentWindow
        .Subscribe([this, closed, currentWindow, panelsToHide] {
            if (std::exchange(*closed, true)) {
                return;
            }
            if (UIWindow* leaving = currentWindow.Get()) {
                // As in ShowWindow, the leaving window is hidden but not popped, so it can return
                // when the new one is hidden.
                AsyncTaskExtension::RunParallel(HideWindowBase(leaving, false));
            }
            for (auto it = panelsToHide.rbegin(); it != panelsToHide.rend(); ++it) {
                if (UIPanel* panel = it->Get()) {
                    AsyncTaskExtension::RunParallel(HidePanel(panel, false));
                }
            }
        })
        .AddTo(reactions);
    auto opened = std::make_shared<bool>(false);
    Engine::Ref<UIWindow> opening = windowToOpen;
    transition->OpenNextWindow
        .Subscribe([this, opened, opening] {
            if (!std::exchange(*opened, true) && opening) {
                // Opening happens only when the transition fires this signal; it pushes the window
                // and starts the panels it names.
                AsyncTaskExtension::RunParallel(OpenWindowBase(opening.Get(), true));
            }
        })
        .AddTo(reactions);
    co_await transition->PlayTransition(currentWindow.Get(), windowToOpen, std::move(taskToAwait));
    // Transitions are created once and reused. Reactions left subscribed would fire in the next
    // play with the windows and panels of this one.
    reactions.Dispose();
}

Engine::AsyncTask<> UIManager::ShowTransition(std::string transitionKey, TaskFactory taskToAwait) {
    UITransition* transition = FindTransition(transitionKey);
    if (!transition) {
        co_return;
    }
    UIWindow* current = _currentWindow.Value().Get();
    // The same window is passed as old and new, and no reactions are subscribed, so the signals
    // change neither the stack nor the panels from here.
    co_await transition->PlayTransition(current, current, std::move(taskToAwait));
}

// The fade overlay.

void UIManager::SetFadeColor(Engine::Color newColor) {
    if (Engine::Image* image = _fadeImage.Get()) {
        // The colour stays opaque because the fade's visibility is carried by the canvas group's
        // alpha alone.
        image->SetColor(newColor.WithAlpha(1.f));
    }
}

void UIManager::SetFadeBlocksInput(bool blocks) {
    _fadeImage->SetRaycastTarget(blocks);
}

Engine::AsyncTask<> UIManager::FadeTo(float targetAlpha, float duration) {
    // A fade still running stops where it is; its end reaction is dropped with it.
    _fadeDisposable.Clear();
    // Input is blocked as soon as covering begins. Revealing releases it only once alpha 0 is
    // reached, so clicks do not get through a half-faded overlay.
    if (targetAlpha > 0.f) {
        SetFadeBlocksInput(true);
    }
    // Handled apart from the routine, which divides by the duration.
    if (duration == 0.f) {
        _fadeCG->SetAlpha(targetAlpha);
        if (targetAlpha == 0.f) {
            SetFadeBlocksInput(false);
        }
        co_return;
    }
    _fadeDisposable.Add(Engine::StartRoutine(*this, FadeLerp(targetAlpha, duration)).AsDisposable());
    // The wait uses its own clock and not the routine, so the caller is resumed even if a newer
    // fade has stopped that routine. Both run on scaled time.
    co_await Engine::Delay(duration, Engine::TimeScaleType::NORMAL);
    co_await Engine::Yield(Engine::FrameTiming::Update);
}

Engine::FrameRoutine UIManager::FadeLerp(float to, float duration) {
    // Starting from the present alpha lets a fade take over from an interrupted one without a
    // jump: one stopped at 0.4 continues from 0.4.
    const float from = _fadeCG->GetAlpha();
    const double startTime = Engine::Time::ScaledTime();
    co_yield Engine::RoutineWait::NextFrame();
    for (;;) {
        // Revealing from 1 to 0 over 2 seconds gives t = 0.25 and alpha 0.75 after half a second.
        // At 2.1 seconds t is 1.05, clamped to 1, so the target is written before the loop ends.
        const float t = float((Engine::Time::ScaledTime() - startTime) / duration);
        _fadeCG->SetAlpha(from + (to - from) * std::clamp(t, 0.f, 1.f));
        if (t > 1.f) {
            break;
        }
        co_yield Engine::RoutineWait::NextFrame();
    }
    // Reached only when the routine ran to its end, not when a newer fade stopped it.
    if (to == 0.f) {
        SetFadeBlocksInput(false);
    }
}

} // namespace Bramblekit::Core::UI::Manager
