// The window shown while a round is played: the round buttons (undo, redo, reset, hint) in a row
// at the bottom, the rolls made against the level's par ("3 / 5") above them, and a warning when
// a hint found that the round cannot be won any more from where it stands, kept until an undo or
// a reset. Esc opens the pause panel over it while the round runs. A burst of reset taps counts once per half second;
// undo, redo and hint take every tap until the round has finished.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reactive/DisposableBag.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

#include "framework/core/ui/UIWindow.h"

namespace Quillmoor::AppManagers {
class MWorld;
}

namespace Quillmoor::DataContainers {
class LevelData;
}

namespace Quillmoor::UI {

class UIWGameplay final : public Bramblekit::Core::UI::UIWindow {
public:
    /// Clicks of the reset button closer together than this count once.
    static constexpr float RESET_THROTTLE_SECONDS = 0.5f;

    /// The controls and labels the template wires.
    struct Parts {
        Engine::Ref<Engine::Button> resetButton;
        Engine::Ref<Engine::Button> undoButton;
        Engine::Ref<Engine::Button> redoButton;
        Engine::Ref<Engine::Button> hintButton;
        Engine::Ref<Engine::Label> movesText;
        Engine::Ref<Engine::SceneObject> unwinnableNote;
    };

    explicit UIWGameplay(Parts parts) : _parts(std::move(parts)) {}

    /// The round's keys play the board (and R, Z, H stand for these buttons): no focus here.
    bool TakesKeyboardFocus() const override { return false; }

    /// "moves / par", or the moves alone for a level without a par.
    static std::string MovesText(int moves, std::optional<int> par);

protected:
    void OnShowBegin() override;

private:
    void BindRoundButtons();
    void FollowLevel(DataContainers::LevelData* level);
    /// Opens the pause panel while the round runs.
    void Pause();
    void ShowUnwinnable(bool shown);

    Parts _parts;
    Engine::Ref<AppManagers::MWorld> _world;
    Engine::DisposableBag _levelBindings;
    bool _roundRunning = false;
};

} // namespace Quillmoor::UI
