/*
 * Puts a clear-coloured image on a child of the screen node, there to catch input rather than be
 * seen, then adds the transition to the screen itself.
 */
#include "game/ui/templates/CrossFadeTemplate.h"

#include "engine/ui/Image.h"

#include "game/ui/UITCrossFade.h"
#include "game/ui/templates/UINode.h"

namespace Quillmoor::UI::Templates {

Engine::Template CrossFadeTemplate::Make() {
    return Engine::Template(
        NAME,
        [](Engine::SceneObject& root) {
            const UINode screen = UINode::Screen(root);
            screen.Child("InputBlocker").Add<Engine::Image>()->SetColor(Engine::Color::Clear());
            screen.Add<UITCrossFade>();
        },
        true);
}

} // namespace Quillmoor::UI::Templates
