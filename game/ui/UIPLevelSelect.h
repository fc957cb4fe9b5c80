// The level list the main menu opens: every shipped level and every generated one the player
// reached, a page of cells at a time. A played level shows the stars of its best win, the level
// of the current progress is open, later ones are locked (greyed, with a lock, taking no tap).
// A tap on an open or played cell closes the panel and starts a round there. The keyboard's focus
// starts on the open level's cell (the first cell of another page); Esc closes the panel.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"

#include "framework/core/ui/UIPopUpPanel.h"
#include "framework/utilities/PIButton.h"

namespace Quillmoor::UI {

class UIPLevelSelect final : public Bramblekit::Core::UI::UIPopUpPanel {
public:
    /// One level's cell: its button, number, stars (a filled and an outlined one per slot) and
    /// lock.
    struct Cell {
        Engine::Ref<Bramblekit::Utilities::PIButton> button;
        Engine::Ref<Engine::Label> number;
        Engine::Ref<Engine::SceneObject> stars;
        std::vector<Engine::Ref<Engine::SceneObject>> earnedStars;
        std::vector<Engine::Ref<Engine::SceneObject>> missedStars;
        Engine::Ref<Engine::SceneObject> lock;
    };
    struct Parts {
        std::vector<Cell> cells;
        Engine::Ref<Engine::Button> previousButton;
        Engine::Ref<Engine::Button> nextButton;
        Engine::Ref<Engine::Button> closeButton;
        Engine::Ref<Engine::Label> pageText;
    };

    /// Plates of a played and of the open level; a locked one takes the button's greyed plate.
    static constexpr Engine::Color PLAYED_PLATE{1.f, 1.f, 1.f, 0.95f};
    static constexpr Engine::Color OPEN_PLATE{164.f / 255.f, 225.f / 255.f, 0.f};

    explicit UIPLevelSelect(Parts parts) : _parts(std::move(parts)) {}

    /// The page shown, from 0.
    int Page() const { return _page; }
    /// How many levels the list holds: the shipped ones, or up to the current progress when it
    /// has gone past them.
    int LevelCount() const;

    Engine::Button* DefaultFocus() const override;
    bool OnBack() override {
        PressFromKeys(_parts.closeButton.Get());
        return true;
    }

protected:
    void OnShowBegin() override;

private:
    int PageCount() const;
    void ShowPage(int page);
    void ShowCell(Cell& cell, int levelIndex);
    void Choose(int levelIndex);

    Parts _parts;
    int _page = 0;
};

} // namespace Quillmoor::UI
