/*
 * Builds the balance display as a pill, an amount and a coin inside one content node, then gives
 * the label to the panel. The content is as wide as the pill plus the part of the coin that sticks
 * out, 300 + 28 = 328, and the pieces are placed from its centre.
 */
#include "game/ui/templates/MoneyIndicatorTemplate.h"

#include "game/ui/UIPMoneyIndicator.h"
#include "game/ui/icons/Icons.h"
#include "game/ui/templates/ScreenParts.h"
#include "game/ui/templates/UIStyle.h"
#include "game/ui/templates/UIWidgets.h"

namespace Quillmoor::UI::Templates {

Engine::Template MoneyIndicatorTemplate::Make() {
    return Engine::Template(
        NAME,
        [](Engine::SceneObject& root) {
            const UINode screen = UINode::Screen(root);
            UINode content = ScreenParts::SafeArea(screen).Child("Content");
            content.Place(UINode::Anchor::TopRight, {PILL_WIDTH + COIN * 0.25f, UIStyle::TOUCH},
                          {-UIStyle::SIDE_MARGIN, -UIStyle::TOP_BAR_TOP});
            UINode pill = content.Child("Pill");
            // Moved right by 14, the pill ends at 164, the content's right edge.
            pill.Place(UINode::Anchor::Center, {PILL_WIDTH, PILL_HEIGHT}, {COIN * 0.125f, 0.f});
            UIWidgets::Plate(pill, UIStyle::PILL, PILL_HEIGHT * 0.5f);
            // The amount fills the pill right of the coin, clear of both ends.
            UINode amount = pill.Child("_currentMoneyText");
            // Spans -50 to 138 from the pill's centre: 16 clear of the coin, 12 clear of the right
            // end.
            amount.Place(UINode::Anchor::Center, {PILL_WIDTH - COIN, PILL_HEIGHT}, {COIN * 0.5f - 12.f, 0.f});
            Engine::Label* text = ScreenParts::Text(amount, "0", ScreenParts::BODY_SIZE + 8.f, ScreenParts::DARK_TEXT);
            UINode coin = content.Child("Coin");
            // Comes to -108, which puts the coin's left edge on the content's, at -164.
            coin.Place(UINode::Anchor::Center, {COIN, COIN}, {-(PILL_WIDTH + COIN * 0.25f) * 0.5f + COIN * 0.5f, 0.f});
            UIWidgets::Icon(coin, Icons::Icons::Coin());
            auto* panel = screen.Add<UIPMoneyIndicator>(text);
            ScreenParts::PanelOpening(*panel, screen, content);
        },
        true);
}

} // namespace Quillmoor::UI::Templates
