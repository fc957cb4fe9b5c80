// Playing the screens without a pointer: the keyboard's focus moves among the buttons of what is
// on top and Enter presses the focused one. On top is the last shown pop-up panel that has a
// button to press (pop-ups are modal), otherwise the current window with the other shown panels.
// Each time another entity comes on top the focus goes to its default button; Tab and Shift+Tab
// step through the buttons in reading order, the arrow keys move to the nearest one that way,
// Enter (or keypad Enter) presses the focused one through its click handlers, and Esc asks the
// entity on top to go back. Every key it acts on is taken for the frame. While the yield
// condition holds (a round playing its own keys) it touches nothing and drops its focus.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

#include "framework/core/ui/UIEntity.h"

namespace Bramblekit::Core::UI {

namespace Manager {
class UIManager;
}

class UIFocus final : public Engine::Component {
public:
    /// Sits on the UI manager's object.
    UIFocus() = default;

    /// While `yield` returns true the keys belong to someone else.
    void SetYieldWhile(std::function<bool()> yield) { _yield = std::move(yield); }

    /// The entities whose buttons the focus moves among now, the one on top first; empty when
    /// none takes the focus.
    std::vector<UIEntity*> Scope() const;
    /// The focused button, when it is one of the scope's buttons that could be pressed now.
    Engine::Button* Focused() const;

protected:
    void OnUpdate() override;

private:
    Manager::UIManager* UIManager() const;
    void CollectScope(std::vector<UIEntity*>& scope) const;
    void Yield();
    /// Gives the default focus of a new entity on top.
    void FollowTop(UIEntity* top);
    void ReadKeys(UIEntity& top, const std::vector<UIEntity*>& scope);
    static void Focus(Engine::Button* button);

    std::function<bool()> _yield;
    Engine::Ref<UIEntity> _top;
    std::vector<UIEntity*> _scope;
};

} // namespace Bramblekit::Core::UI
