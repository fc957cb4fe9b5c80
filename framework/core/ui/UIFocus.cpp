/*
 * Drives keyboard focus once per frame. OnUpdate first asks the yield condition, then collects the
 * entities in scope, gives a new top entity its default focus and finally lets ReadKeys act on
 * that scope. The selection itself lives in the event system, so the current button is looked up
 * there each time; this class remembers only which entity was on top.
 */
#include "framework/core/ui/UIFocus.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "engine/core/Keyboard.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusNavigation.h"

#include "framework/core/ui/UIPopUpPanel.h"
#include "framework/core/ui/manager/UIManager.h"

namespace Bramblekit::Core::UI {

namespace {

using Engine::FocusNavigation;
using Engine::Key;
using Engine::Keyboard;

constexpr std::array<std::pair<Key, FocusNavigation::Direction>, 4> ARROWS = {{
    {Key::Left, FocusNavigation::Direction::Left},
    {Key::Right, FocusNavigation::Direction::Right},
    {Key::Up, FocusNavigation::Direction::Up},
    {Key::Down, FocusNavigation::Direction::Down},
}};

// Accepts null, so callers can pass the content of an emptied reference directly.
bool Takes(const UIEntity* entity) {
    return entity != nullptr && entity->IsOpen.Value() && entity->TakesKeyboardFocus();
}

/// Takes this frame's press of `key`; whether there was one.
bool Take(Key key) {
    // The press is read before the key is consumed, and the key is consumed even when it was not
    // pressed.
    const bool pressed = Keyboard::WasPressedThisFrame(key);
    Keyboard::Consume(key);
    return pressed;
}

std::vector<Engine::Button*> ButtonsOf(const std::vector<UIEntity*>& scope) {
    std::vector<const Engine::SceneObject*> roots;
    roots.reserve(scope.size());
    for (const UIEntity* entity : scope) {
        roots.push_back(&entity->GetSceneObject());
    }
    return FocusNavigation::Focusable(roots);
}

// The event system holds a scene object, not a button, so the match is made on the buttons'
// objects. A selection outside the list counts as none.
Engine::Button* SelectedAmong(const std::vector<Engine::Button*>& buttons) {
    const Engine::SceneObject* selected = Engine::EventSystem::Current().GetSelected();
    const auto found = std::find_if(buttons.begin(), buttons.end(), [selected](const Engine::Button* button) {
        return &button->GetSceneObject() == selected;
    });
    return found != buttons.end() ? *found : nullptr;
}

} // namespace

Manager::UIManager* UIFocus::UIManager() const {
    return GetSceneObject().GetComponent<Manager::UIManager>();
}

std::vector<UIEntity*> UIFocus::Scope() const {
    std::vector<UIEntity*> scope;
    CollectScope(scope);
    return scope;
}

// Example: the shown panels are a plain panel A, then pop-ups B and C, and C has no button. The
// walk from the back skips C and the scope is B alone. If B had no button either, the scope would
// be the current window followed by A.
void UIFocus::CollectScope(std::vector<UIEntity*>& scope) const {
    scope.clear();
    const Manager::UIManager* ui = UIManager();
    if (ui == nullptr) {
        return;
    }
    const std::vector<Engine::Ref<UIPanel>>& panels = ui->ShowedPanels();
    // The last shown pop-up draws on top of the others.
    for (auto it = panels.rbegin(); it != panels.rend(); ++it) {
        UIPanel* panel = it->Get();
        if (dynamic_cast<UIPopUpPanel*>(panel) != nullptr && Takes(panel) &&
            panel->GetSceneObject().GetComponentInChildren<Engine::Button>() != nullptr) {
            scope.push_back(panel);
            return;
        }
    }
    // When the window does not take the focus, the first panel that does becomes the front of the
    // scope and so the top entity.
    if (UIWindow* window = ui->CurrentWindow().Value().Get(); Takes(window)) {
        scope.push_back(window);
    }
    for (const Engine::Ref<UIPanel>& panel : panels) {
        // An emptied reference passes the cast test, as null is no pop-up, and is then rejected by
        // Takes.
        if (dynamic_cast<UIPopUpPanel*>(panel.Get()) == nullptr && Takes(panel.Get())) {
            scope.push_back(panel.Get());
        }
    }
}

Engine::Button* UIFocus::Focused() const {
    return SelectedAmong(ButtonsOf(Scope()));
}

void UIFocus::OnUpdate() {
    if (_yield && _yield()) {
        Yield();
        return;
    }
    // Kept between frames: a steady frame allocates nothing.
    CollectScope(_scope);
    UIEntity* top = _scope.empty() ? nullptr : _scope.front();
    // Focus is handed out only when the top changes, so a selection made later on the same entity
    // is not overridden each frame.
    if (top != _top.Get()) {
        FollowTop(top);
    }
    if (top != nullptr) {
        ReadKeys(*top, _scope);
    }
    _scope.clear(); // no entity pointer is kept to the next frame, only the capacity
}

void UIFocus::Yield() {
    // Forgetting the top makes the first frame after the yield treat the top entity as new, which
    // gives it its default focus again.
    _top = Engine::Ref<UIEntity>();
    Engine::EventSystem& events = Engine::EventSystem::Current();
    if (events.IsFocusVisible()) {
        events.SetSelected(nullptr);
    }
}

void UIFocus::FollowTop(UIEntity* top) {
    _top = Engine::Ref<UIEntity>(top);
    Engine::Button* initial = top != nullptr ? top->DefaultFocus() : nullptr;
    Engine::EventSystem& events = Engine::EventSystem::Current();
    if (initial != nullptr) {
        // Without a default button, a visible focus is dropped so that it does not stay on the
        // previous entity.
        Focus(initial);
    } else if (events.IsFocusVisible()) {
        events.SetSelected(nullptr);
    }
}

void UIFocus::ReadKeys(UIEntity& top, const std::vector<UIEntity*>& scope) {
    // Esc ends the method even when no entity went back, so the other keys are then neither read
    // nor consumed in this frame.
    if (Take(Key::Escape)) {
        // The last shown panel goes back first (a part it has open closes), the window last.
        for (auto it = scope.rbegin(); it != scope.rend() && !(*it)->OnBack(); ++it) {
        }
        return;
    }
    // Each key is taken in its own statement, so all are consumed even though only one of them
    // acts.
    const bool tab = Take(Key::Tab);
    const bool enter = Take(Key::Enter);
    const bool keypadEnter = Take(Key::KeypadEnter);
    std::optional<FocusNavigation::Direction> arrow;
    // The loop does not stop at the first hit, so the later entry wins: Right and Down pressed in
    // the same frame give Down.
    for (const auto& [key, direction] : ARROWS) {
        if (Take(key)) {
            arrow = direction;
        }
    }
    if (!tab && !enter && !keypadEnter && !arrow) {
        return;
    }
    const std::vector<Engine::Button*> buttons = ButtonsOf(scope);
    Engine::Button* current = SelectedAmong(buttons);
    if (current == nullptr) {
        // The first key after the focus went (a pointer's press elsewhere) only brings it back.
        Engine::Button* initial = top.DefaultFocus();
        // A default button that is null or cannot be pressed now is not in the list, and Next then
        // chooses from the list without a current button.
        const bool available = std::find(buttons.begin(), buttons.end(), initial) != buttons.end();
        Focus(available ? initial : FocusNavigation::Next(buttons, nullptr, 1));
        return;
    }
    // Enter outranks Tab, and Tab outranks the arrows. The last branches may dereference the arrow
    // because a frame with none of these keys has already returned.
    if (enter || keypadEnter) {
        FocusNavigation::Submit(*current);
    } else if (tab) {
        const bool back = Keyboard::IsHeld(Key::LeftShift) || Keyboard::IsHeld(Key::RightShift);
        Focus(FocusNavigation::Next(buttons, current, back ? -1 : 1));
    } else if (Engine::Button* next = FocusNavigation::Toward(buttons, *current, *arrow)) {
        Focus(next);
    } else {
        // Nothing that way: the focus stays, and shows again if a pointer had hidden its mark.
        Focus(current);
    }
}

void UIFocus::Focus(Engine::Button* button) {
    // Null is accepted because Next may find no button to give.
    if (button != nullptr) {
        Engine::EventSystem::Current().SetFocus(&button->GetSceneObject());
    }
}

} // namespace Bramblekit::Core::UI
