// The player's persistent state: progress, money, settings and counters, each an observable value
// bound to a fixed preference key (the key table below is the format of a player's saved game).
// Everything else reads and changes player data through these values.
#pragma once

#include <cstdint>
#include <string>

#include "engine/async/AsyncTask.h"
#include "engine/reactive/ObservableValue.h"

#include "framework/modules/data/DataManager.h"

namespace Quillmoor::AppManagers {

class MData : public Bramblekit::Modules::Data::DataManager<MData> {
public:
    static constexpr const char* SOUND_ENABLED_KEY = "SoundEnabled";
    static constexpr const char* VIBRATION_ENABLED_KEY = "VibrationEnabled";
    static constexpr const char* LEVEL_KEY = "Level";
    static constexpr const char* MONEY_KEY = "Money";
    static constexpr const char* TUTORIAL_COMPLETED_KEY = "TutorialCompleted";
    static constexpr const char* GAMES_PLAYED_KEY = "GamesPlayed";
    static constexpr const char* ROUNDS_PLAYED_KEY = "RoundsPlayed";
    static constexpr const char* WINS_IN_A_ROW_KEY = "WinsInARow";
    static constexpr const char* LOSES_IN_A_ROW_KEY = "LosesInARow";
    /// Beside the table above, one key per level the player has won: this prefix and the level's
    /// name (e.g. "BestMoves.Level_03"), holding the fewest rolls of a win of that level as an
    /// integer; absent until the first win. Written only by RecordWin, at a round's end, and
    /// saved with that round's outcome.
    static constexpr const char* BEST_MOVES_KEY_PREFIX = "BestMoves.";
    /// Beside the table above, the round in progress: a text (see RoundRecord) naming the level
    /// on the board, its rolls and how the round stands, so a game killed mid-level comes back to
    /// that board. Written after every change of the board and saved at once; deleted when the
    /// round ends, when it is left for the menu (saved at once), and at start-up when it names
    /// another level than the one loaded or does not fit it. Its deletion at a round's end is
    /// saved with the round's outcome.
    static constexpr const char* ROUND_IN_PROGRESS_KEY = "RoundInProgress";
    /// Beside the table above, a mark on the round in progress: its text as it stood when the
    /// round was won and the win reported. Written and saved at once at the win, ahead of the
    /// hold on the round's outcome; deleted whenever the round in progress is written again or
    /// deleted, so it speaks only for the board it was made on. A game killed on the round-end
    /// screen brings that round back and its last walk wins it again: the mark says that win was
    /// reported already.
    static constexpr const char* ROUND_WIN_REPORTED_KEY = "RoundWinReported";

    /// Sounds allowed. Stored; true when absent.
    Engine::ObservableValue<bool> SoundEnabled;
    /// Haptic feedback allowed. Stored; true when absent.
    Engine::ObservableValue<bool> VibrationEnabled;
    /// Levels won so far, also the 0-based position of the next level. Stored and saved at once;
    /// a win's step is saved with the round's outcome.
    Engine::ObservableValue<int32_t> Level;
    /// The money balance. Stored.
    Engine::ObservableValue<int32_t> Money;
    /// The first-run tutorial is done. Stored and saved at once.
    Engine::ObservableValue<bool> TutorialCompleted;
    /// Rounds started since installation. Stored.
    Engine::ObservableValue<int32_t> GamesPlayed;
    /// The level number source of the labels; set to `Level` at every start, lags it after a
    /// win until the round-end screen has gone. Never stored.
    Engine::ObservableValue<int32_t> LevelIndicator;
    /// The dynamic difficulty; 0 at every start. Never stored.
    Engine::ObservableValue<int32_t> CurrentDifficulty;
    /// Rounds finished since installation. Stored.
    Engine::ObservableValue<int32_t> RoundsPlayed;
    /// Current streak of won rounds. Stored.
    Engine::ObservableValue<int32_t> WinsInARow;
    /// Current streak of lost rounds. Stored.
    Engine::ObservableValue<int32_t> LosesInARow;

    /// The fewest rolls of a win of level `levelName`; 0 when it has not been won.
    int32_t BestMoves(const std::string& levelName) const;
    /// Keeps `moves` as the level's best when it is the first win or fewer rolls than the best;
    /// true when it did.
    bool RecordWin(const std::string& levelName, int32_t moves);

    /// The kept round in progress; empty when there is none.
    std::string RoundInProgress() const;
    /// Keeps `record` as the round in progress, without the mark of a reported win, and saves the
    /// store.
    void KeepRoundInProgress(const std::string& record);
    /// Deletes the round in progress (and its mark) and saves the store.
    void ForgetRoundInProgress();
    /// The round in progress was won and the win reported, and has not changed since.
    bool RoundWinReported() const;
    /// Marks the round in progress as won and reported, and saves the store; nothing when no
    /// round is kept. Called before the round's outcome is held, so the mark reaches disk at once.
    void MarkRoundWinReported();

    /// From the end of a round until CommitRoundOutcome, the store's saves are held: the round's
    /// outcome (the kept round's deletion, progress, best moves, counters and a win's reward) is
    /// one change of the player's game, and a kill halfway must leave none of it on disk, so the
    /// round still in progress comes back.
    void HoldRoundOutcome();
    /// Saves the held outcome in one step. Nothing when no outcome is held.
    void CommitRoundOutcome();

protected:
    /// Binds the nine stored values in key-table order, then starts `LevelIndicator` at `Level`.
    /// Waits for nothing.
    Engine::AsyncTask<> ManagerInitialization() override;

private:
    bool _outcomeHeld = false;
};

} // namespace Quillmoor::AppManagers
