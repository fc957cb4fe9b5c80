#include "game/ui/templates/LevelIndicatorTemplate.h"

#include "game/ui/UIPLevelIndicator.h"
#include "game/ui/templates/UIStyle.h"
#include "game/ui/templates/UIWidgets.h"

namespace Quillmoor::UI::Templates {

Engine::Template LevelIndicatorTemplate::Make() {
    return Engine::Template(
        NAME,
        [](Engine::SceneObject& root) {
            const UINode screen = UINode::Screen(root);
            UINode content = UIWidgets::SafeArea(screen).Child("Content");
            content.Place(UINode::Anchor::TopCenter, {WIDTH, UIStyle::TOUCH}, {0.f, -UIStyle::TOP_BAR_TOP});
            Engine::Label* text =
                UIWidgets::Text(content.Child("_currentLevelText"), "LEVEL 1", UIStyle::LEVEL_SIZE, true);
            auto* panel = screen.Add<UIPLevelIndicator>(text);
            UIWidgets::OpenLikeAPanel(screen, *panel, content);
        },
        true);
}

} // namespace Quillmoor::UI::Templates
