/*
 * Lays out one page of the level list and hands the panel references to the pieces it has to
 * change. MakeCell builds a cell with its number, both star states and its lock all present, and
 * returns the references as a Cell. Make collects the cells, page buttons, page text and close
 * button in one Parts value, then moves it into the panel, so everything must be gathered before
 * that.
 */
#include "game/ui/templates/LevelSelectTemplate.h"

#include <string>

#include "game/ui/UIPLevelSelect.h"
#include "game/ui/icons/Icons.h"
#include "game/ui/templates/ScreenParts.h"
#include "game/ui/templates/UIStyle.h"
#include "game/ui/templates/UIWidgets.h"
#include "game/utilities/RoundStars.h"

namespace Quillmoor::UI::Templates {

namespace {

constexpr float CARD_HEIGHT = 1620.f;
constexpr glm::vec2 CELL{160.f, 190.f};
// The cell size plus a gap of 16 each way.
constexpr glm::vec2 CELL_PITCH{176.f, 206.f};
constexpr float GRID_TOP = 180.f;
constexpr float STAR = 44.f;
constexpr float LOCK = 64.f;
constexpr glm::vec2 PAGE_BUTTON{160.f, 140.f};
// Five rows end at 180 + 4 * 206 + 190 = 1194, so this row starts 26 below the grid. It ends at
// 1360, 40 above the close button.
constexpr float PAGE_ROW_TOP = 1220.f;
constexpr float PAGE_BUTTON_X = 300.f;
constexpr glm::vec2 CLOSE{520.f, 150.f};
constexpr float CLOSE_TOP = 1400.f;

UIPLevelSelect::Cell MakeCell(const UINode& card, int column, int row) {
    UIPLevelSelect::Cell cell;
    // Names count from 1 along the rows: row 1, column 2 is Cell8.
    UINode node = card.Child("Cell" + std::to_string(row * LevelSelectTemplate::COLUMNS + column + 1));
    // The integer division gives 2, so the columns sit at -352, -176, 0, 176 and 352. This centres
    // an odd number of columns only; four would sit half a pitch to the left.
    node.Place(
        UINode::Anchor::TopCenter, CELL,
        {float(column - LevelSelectTemplate::COLUMNS / 2) * CELL_PITCH.x, -GRID_TOP - float(row) * CELL_PITCH.y});
    Bramblekit::Utilities::PIButton* button = ScreenParts::Secondary(node, "", ScreenParts::BODY_SIZE);
    cell.button = Engine::Ref<Bramblekit::Utilities::PIButton>(button);
    const UINode content = UIWidgets::ContentOf(*button);
    UINode number = content.Child("Number");
    number.Place(UINode::Anchor::TopCenter, {CELL.x, 110.f}, {0.f, -10.f});
    cell.number = Engine::Ref<Engine::Label>(
        ScreenParts::Text(number, "1", ScreenParts::LEVEL_SIZE * 0.75f, ScreenParts::DARK_TEXT));
    UINode stars = content.Child("Stars");
    stars.Place(UINode::Anchor::BottomCenter, {CELL.x, STAR}, {0.f, 24.f});
    cell.stars = Engine::Ref<Engine::SceneObject>(&stars.Object());
    for (int i = 0; i < Utilities::RoundStars::MAX; ++i) {
        UINode slot = stars.Child("Star" + std::to_string(i + 1));
        // Slots lie at -44, 0 and 44, centred for three stars; another maximum needs another
        // shift.
        slot.Place(UINode::Anchor::Center, {STAR, STAR}, {float(i - 1) * STAR, 0.f});
        UINode earned = slot.Child("Earned");
        UIWidgets::Icon(earned, Icons::Icons::Star());
        UINode missed = slot.Child("Missed");
        UIWidgets::Icon(missed, Icons::Icons::StarOutline(), UIStyle::ICON_OFF);
        // Both lists grow together, so one index means the same slot in each.
        cell.earnedStars.emplace_back(&earned.Object());
        cell.missedStars.emplace_back(&missed.Object());
    }
    UINode lock = content.Child("Lock");
    // Shares the stars' place: both are centred 46 above the cell's bottom, 14 + 32 and 24 + 22.
    lock.Place(UINode::Anchor::BottomCenter, {LOCK, LOCK}, {0.f, 14.f});
    UIWidgets::Icon(lock, Icons::Icons::Lock(), ScreenParts::DARK_TEXT);
    cell.lock = Engine::Ref<Engine::SceneObject>(&lock.Object());
    return cell;
}

Engine::Button* PageButton(const UINode& card, const char* name, const char* label, float x) {
    UINode node = card.Child(name);
    node.Place(UINode::Anchor::TopCenter, PAGE_BUTTON, {x, -PAGE_ROW_TOP});
    return ScreenParts::Secondary(node, label, ScreenParts::BUTTON_SIZE);
}

} // namespace

Engine::Template LevelSelectTemplate::Make() {
    return Engine::Template(
        NAME,
        [](Engine::SceneObject& root) {
            const UINode screen = UINode::Screen(root);
            const UINode card = ScreenParts::TitledPopUp(screen, CARD_HEIGHT, "LEVELS", 25.f);
            UIPLevelSelect::Parts parts;
            for (int row = 0; row < ROWS; ++row) {
                for (int column = 0; column < COLUMNS; ++column) {
                    // Row by row, so a cell's index is the number in its name less one.
                    parts.cells.push_back(MakeCell(card, column, row));
                }
            }
            parts.previousButton = Engine::Ref<Engine::Button>(PageButton(card, "PreviousButton", "<", -PAGE_BUTTON_X));
            parts.nextButton = Engine::Ref<Engine::Button>(PageButton(card, "NextButton", ">", PAGE_BUTTON_X));
            UINode page = card.Child("Page");
            // The text reaches 180 to each side and the page buttons start at 220, which leaves 40
            // between them.
            page.Place(UINode::Anchor::TopCenter, {360.f, PAGE_BUTTON.y}, {0.f, -PAGE_ROW_TOP});
            parts.pageText = Engine::Ref<Engine::Label>(
                ScreenParts::Text(page, "1 / 1", ScreenParts::BODY_SIZE, ScreenParts::DARK_TEXT));
            UINode close = card.Child("CloseButton");
            close.Place(UINode::Anchor::TopCenter, CLOSE, {0.f, -CLOSE_TOP});
            parts.closeButton = Engine::Ref<Engine::Button>(ScreenParts::Primary(close, "CLOSE"));
            auto* panel = screen.Add<UIPLevelSelect>(std::move(parts));
            ScreenParts::PanelOpening(*panel, screen, card);
        },
        true);
}

} // namespace Quillmoor::UI::Templates
