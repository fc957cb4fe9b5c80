// The pieces the game's screens are built from, on the UI node builder: the safe-area frame,
// labels, icons, primary and secondary buttons, and the panels' opening motion. Decoration never
// takes the pointer; a button takes it on its plates.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include "framework/core/ui/UIEntity.h"
#include "framework/utilities/PIButton.h"

#include "game/ui/templates/UINode.h"

namespace Quillmoor::UI::Templates {

class UIWidgets {
public:
    /// A child fitted to the screen's safe area; content goes inside it.
    static UINode SafeArea(const UINode& screen);
    /// A label over the whole node: centred text in the game's font, white with the soft shadow
    /// on the world, or dark without it on a light plate.
    static Engine::Label* Text(const UINode& node, std::string text, float size, bool onWorld);
    /// A picture that takes no pointer, tinted by `color`.
    static Engine::Image* Icon(const UINode& node, std::shared_ptr<Engine::Sprite> sprite,
                               Engine::Color color = Engine::Color::White());
    /// A rounded plate that takes no pointer.
    static Engine::Image* Plate(const UINode& node, Engine::Color color, float radius);
    /// The game's button on `node`: rounded shadow and main plates in the button's own colours.
    /// Its content goes on the returned button's main plate (`ContentOf`).
    static Bramblekit::Utilities::PIButton* PrimaryButton(const UINode& node);
    /// As PrimaryButton with the light plate and its pale shadow, rounded by `roundness`.
    static Bramblekit::Utilities::PIButton* SecondaryButton(const UINode& node, float roundness);
    /// The main plate of a button made here, for its label or icon.
    static UINode ContentOf(const Bramblekit::Utilities::PIButton& button);
    /// Lists the panels' opening motion on `entity`: `content` scales from 0.9 to 1 over 0.25 s
    /// while the whole entity fades in over 0.2 s.
    static void OpenLikeAPanel(const UINode& screen, Bramblekit::Core::UI::UIEntity& entity, const UINode& content);
};

} // namespace Quillmoor::UI::Templates
