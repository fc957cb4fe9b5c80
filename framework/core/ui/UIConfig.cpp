/*
 * Loads the UI configuration from JSON and keeps unusable templates out of it. ReadFields appends
 * to both lists, turning each template name into a pointer through FindTemplate, and then runs
 * Validate, which sets a template to null when its root lacks the needed component. Entries stay
 * in place even with a null template, so users of the lists must check for null.
 */
#include "framework/core/ui/UIConfig.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Logger.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/data/JsonFields.h"

#include "framework/core/ui/UIEntity.h"
#include "framework/core/ui/UITemplateCheck.h"
#include "framework/core/ui/UITransition.h"

namespace Bramblekit::Core::UI {

const Engine::Template* UIConfig::FindTemplate(const std::string& name) {
    // An empty name gives null without an error line; only a name that finds nothing is logged.
    if (name.empty()) {
        return nullptr;
    }
    const Engine::Template* found = Engine::TemplateLibrary::Find(name);
    if (!found) {
        Engine::Logger::Error("[UIConfig]: " + name + " is not a registered template.");
    }
    return found;
}

void UIConfig::ReadFields(const Engine::JsonFields& fields) {
    for (const nlohmann::json& entry : fields.GetOr("UIEntities", nlohmann::json::array())) {
        const Engine::JsonFields entity(entry);
        UIEntities.push_back(
            {FindTemplate(entity.GetOr<std::string>("Prefab", "")), entity.GetOr("LoadAtStartUp", false)});
    }
    for (const nlohmann::json& entry : fields.GetOr("Transitions", nlohmann::json::array())) {
        const Engine::JsonFields transition(entry);
        // The key is read with Get and no fallback, unlike the other fields.
        Transitions.emplace_back(transition.Get<std::string>("Key"),
                                 FindTemplate(transition.GetOr<std::string>("Prefab", "")));
    }
    Validate();
}

void UIConfig::Validate() {
    for (UIEntityData& entity : UIEntities) {
        // The null test comes first because RootHas takes a reference and builds a copy of the
        // template to inspect it.
        if (entity.Prefab && !UITemplateCheck::RootHas<UIEntity>(*entity.Prefab)) {
            Engine::Logger::Error("[UIConfig]: " + entity.Prefab->GetName() +
                                  " should contain attached UIWindow script.");
            entity.Prefab = nullptr;
        }
    }
    // Every entry is reported first; the templates are cleared after the walk, keys kept.
    std::vector<std::string> cleared;
    for (const auto& [key, prefab] : Transitions) {
        if (prefab && !UITemplateCheck::RootHas<UITransition>(*prefab)) {
            Engine::Logger::Error("[UIConfig]: " + prefab->GetName() + " should contain attached UITransition script.");
            cleared.push_back(key);
        }
    }
    for (auto& [key, prefab] : Transitions) {
        if (std::find(cleared.begin(), cleared.end(), key) != cleared.end()) {
            prefab = nullptr;
        }
    }
}

} // namespace Bramblekit::Core::UI
