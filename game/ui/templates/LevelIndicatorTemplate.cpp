/*
 * Builds the level indicator from the root down: content in the safe area, a label in it, then the
 * panel that is handed the label. The opening is set up last, since it needs the panel, the screen
 * and the content.
 */
#include "game/ui/templates/LevelIndicatorTemplate.h"

#include "game/ui/UIPLevelIndicator.h"
#include "game/ui/templates/ScreenParts.h"
#include "game/ui/templates/UIStyle.h"

namespace Quillmoor::UI::Templates {

Engine::Template LevelIndicatorTemplate::Make() {
    return Engine::Template(
        NAME,
        [](Engine::SceneObject& root) {
            const UINode screen = UINode::Screen(root);
            UINode content = ScreenParts::SafeArea(screen).Child("Content");
            // Offsets count upwards, so the negative value moves down from the top edge.
            content.Place(UINode::Anchor::TopCenter, {WIDTH, UIStyle::TOUCH}, {0.f, -UIStyle::TOP_BAR_TOP});
            Engine::Label* text = ScreenParts::Text(content.Child("_currentLevelText"), "LEVEL 1",
                                                    ScreenParts::LEVEL_SIZE, Engine::Color::White());
            auto* panel = screen.Add<UIPLevelIndicator>(text);
            ScreenParts::PanelOpening(*panel, screen, content);
        },
        true);
}

} // namespace Quillmoor::UI::Templates
