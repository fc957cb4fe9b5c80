// Building blocks of the screens' templates in the house style: the safe-area content node, the
// white card, labels in the type sizes, primary and secondary PIButtons, and the panel opening
// animations (scale 0.9 to 1 over 0.25 s with a 0.2 s fade).
#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/render/Color.h"
#include "engine/ui/Label.h"

#include "framework/core/ui/UIEntity.h"
#include "framework/utilities/PIButton.h"

#include "game/ui/templates/UINode.h"

namespace Quillmoor::UI::Templates {

class ScreenParts {
public:
    static constexpr float TITLE_SIZE = 128.f;
    static constexpr float LEVEL_SIZE = 72.f;
    static constexpr float BUTTON_SIZE = 64.f;
    static constexpr float BODY_SIZE = 44.f;
    static constexpr float SMALL_SIZE = 36.f;
    static constexpr Engine::Color DARK_TEXT{30.f / 255.f, 42.f / 255.f, 58.f / 255.f};
    static constexpr Engine::Color WIN_ACCENT{164.f / 255.f, 225.f / 255.f, 0.f};
    static constexpr Engine::Color LOSE_ACCENT{229.f / 255.f, 72.f / 255.f, 77.f / 255.f};
    static constexpr Engine::Color GOLD{1.f, 200.f / 255.f, 61.f / 255.f};

    /// A child of `screen` fitted to the safe area; everything the player reads goes in it.
    static UINode SafeArea(const UINode& screen);
    /// A full-size black layer at 45 % behind a card; not a raycast target.
    static void Dimmer(const UINode& parent);
    /// The white rounded card, centred, 920 wide.
    static UINode Card(const UINode& parent, float height, glm::vec2 offset = {0.f, 0.f});
    /// A pop-up over `screen`: the dimmer, a clear sheet that takes every tap meant for what lies
    /// under it, and a card of `cardHeight` in the safe area with `title` `titleTop` below its top.
    /// Returns the card.
    static UINode TitledPopUp(const UINode& screen, float cardHeight, std::string title, float titleTop);
    /// A centred label over the whole node; text over the world gets the soft shadow.
    static Engine::Label* Text(const UINode& node, std::string text, float size, Engine::Color color);
    /// A button in the primary default colours with its upper-case label.
    static Bramblekit::Utilities::PIButton* Primary(const UINode& node, std::string label);
    /// A white plate with the pale custom shadow and a dark label.
    static Bramblekit::Utilities::PIButton* Secondary(const UINode& node, std::string label, float labelSize);
    /// Gives `entity` the panel opening animations on `content` and the root's canvas group.
    static void PanelOpening(Bramblekit::Core::UI::UIEntity& entity, const UINode& root, const UINode& content);

private:
    static Bramblekit::Utilities::PIButton* Button(const UINode& node, std::string label, float labelSize);
};

} // namespace Quillmoor::UI::Templates
