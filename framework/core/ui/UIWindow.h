// A full screen, one current at a time. It names the panels that accompany it; only their classes
// count: showing the window shows the registered panel of each class.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/TypeName.h"

#include "framework/core/ui/TaskFactory.h"
#include "framework/core/ui/UIEntity.h"
#include "framework/core/ui/UIPanel.h"

namespace Bramblekit::Core::UI {

class UIWindow : public UIEntity {
public:
    const std::vector<Engine::TypeId>& AccompanyingPanels() const { return _accompanyingPanels; }
    /// Set by the template: the panel classes shown with this window, in order.
    template <class... Panels> void SetAccompanyingPanels() {
        static_assert((std::is_base_of_v<UIPanel, Panels> && ...), "accompanying panels are panels");
        _accompanyingPanels = {Engine::TypeName::Id<Panels>()...};
    }

    /// Asks the UI manager to show this window through the transition `transitionKey`.
    Engine::AsyncTask<> ShowWithTransition(std::string transitionKey, TaskFactory taskToAwait);

private:
    std::vector<Engine::TypeId> _accompanyingPanels;
};

} // namespace Bramblekit::Core::UI
