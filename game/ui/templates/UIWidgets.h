// The pieces of the top bar and the settings that the screens' common parts do not have: icons,
// plain rounded plates, and the main plate of a button for its content. None of them takes the
// pointer.
#pragma once

#include <memory>

#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include "framework/utilities/PIButton.h"

#include "game/ui/templates/UINode.h"

namespace Quillmoor::UI::Templates {

class UIWidgets {
public:
    /// A picture over the whole node, tinted by `color`.
    static Engine::Image* Icon(const UINode& node, std::shared_ptr<Engine::Sprite> sprite,
                               Engine::Color color = Engine::Color::White());
    /// A rounded plate over the whole node.
    static Engine::Image* Plate(const UINode& node, Engine::Color color, float radius);
    /// The main plate of a button, where its label and icon sit.
    static UINode ContentOf(const Bramblekit::Utilities::PIButton& button);
};

} // namespace Quillmoor::UI::Templates
