// The UI configuration asset: every window and panel of the game in creation order, and the
// transition templates by key. Templates are named by their registered names; the file is checked
// as it loads: a template without the component its list needs is reported and its entry cleared.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Template.h"
#include "engine/data/Asset.h"

#include "framework/core/ui/UIEntityData.h"

namespace Bramblekit::Core::UI {

/// Transition templates by key, in the file's order; a cleared entry keeps its key.
using TransitionsDictionary = std::vector<std::pair<std::string, const Engine::Template*>>;

class UIConfig final : public Engine::Asset {
public:
    static constexpr const char* TYPE_NAME = "UIConfig";

    /// Every window and panel, in creation order. Default empty.
    std::vector<UIEntityData> UIEntities;
    /// Transition templates by key. Default empty.
    TransitionsDictionary Transitions;

protected:
    void ReadFields(const Engine::JsonFields& fields) override;

private:
    /// Clears the templates that lack the component of their list, reporting each.
    void Validate();
    /// The registered template named `name`; null, with an error line, when none is.
    static const Engine::Template* FindTemplate(const std::string& name);
};

} // namespace Bramblekit::Core::UI
