/*
 * Frames a window transition and sorts the panels it affects. PlayTransition turns on the overlay,
 * stores both windows, awaits the subclass's Transition and turns the overlay off again. The panel
 * queries compare the manager's shown panels with those the next window names, so they depend on
 * the windows PlayTransition has stored.
 */
#include "framework/core/ui/UITransition.h"

#include <algorithm>

#include "framework/core/managers/Managers.h"
#include "framework/core/ui/UIWindowDependentPanel.h"
#include "framework/core/ui/manager/UIManager.h"

namespace Bramblekit::Core::UI {

void UITransition::OnCreate() {
    Engine::SceneObject& root = GetSceneObject();
    _canvas = root.GetComponent<Engine::Canvas>();
    _canvasGroup = root.GetComponent<Engine::CanvasGroup>();
    _graphicRaycaster = root.GetComponent<Engine::GraphicRaycaster>();
}

Engine::AsyncTask<> UITransition::PlayTransition(UIWindow* currentWindow, UIWindow* nextWindow,
                                                 TaskFactory taskToAwait) {
    BeforeStart();
    // Drawn above every entity, and catching every pointer, while it plays.
    _canvas->SetEnabled(true);
    _graphicRaycaster->SetEnabled(true);
    // Stored before Transition runs, because the panel queries read the next window from here.
    _currentWindow = currentWindow;
    _nextWindow = nextWindow;
    // An empty factory is replaced by one that returns a default task, so Transition can call it
    // without a check.
    if (!taskToAwait) {
        taskToAwait = []() -> Engine::AsyncTask<> { return {}; };
    }
    co_await Transition(currentWindow, nextWindow, std::move(taskToAwait));
    _graphicRaycaster->SetEnabled(false);
    _canvas->SetEnabled(false);
}

bool UITransition::NextWindowNames(const UIPanel& panel) const {
    const UIWindow* next = _nextWindow.Get();
    if (!next) {
        return false;
    }
    const auto& named = next->AccompanyingPanels();
    // The comparison uses the panel's exact runtime type: a class derived from a named one does
    // not count. With no next window nothing is named, so every shown dependent panel counts as
    // closing.
    return std::find(named.begin(), named.end(), Engine::TypeId(typeid(panel))) != named.end();
}

// Example: dependent panels A and B are shown and the next window names B and C. Passing false
// gives A, the closing one, and true gives B, the staying one; GetOpeningPanels then returns C if
// it is registered.
std::vector<UIPanel*> UITransition::ShownDependentPanels(bool named) const {
    std::vector<UIPanel*> panels;
    const Manager::UIManager* manager = ManagersCore::Managers::Resolve<Manager::UIManager>();
    if (!manager) {
        return panels;
    }
    for (const Engine::Ref<UIPanel>& shown : manager->ShowedPanels()) {
        UIPanel* panel = shown.Get();
        if (panel && dynamic_cast<UIWindowDependentPanel*>(panel) && NextWindowNames(*panel) == named) {
            panels.push_back(panel);
        }
    }
    return panels;
}

std::vector<UIPanel*> UITransition::GetClosingPanels() const {
    return ShownDependentPanels(false);
}

std::vector<UIPanel*> UITransition::GetStayingPanels() const {
    return ShownDependentPanels(true);
}

std::vector<UIPanel*> UITransition::GetOpeningPanels() const {
    std::vector<UIPanel*> opening;
    const Manager::UIManager* manager = ManagersCore::Managers::Resolve<Manager::UIManager>();
    const UIWindow* next = _nextWindow.Get();
    if (!manager || !next) {
        return opening;
    }
    const std::vector<UIPanel*> staying = GetStayingPanels();
    for (Engine::TypeId panelType : next->AccompanyingPanels()) {
        // A named class with no registered panel yet has nothing to fade in; it is left out.
        auto* panel = dynamic_cast<UIPanel*>(manager->ResolveUIEntity(panelType));
        // Panels that stay are already visible and are left out. The result follows the order in
        // which the next window names its panels.
        if (panel && std::find(staying.begin(), staying.end(), panel) == staying.end()) {
            opening.push_back(panel);
        }
    }
    return opening;
}

} // namespace Bramblekit::Core::UI
