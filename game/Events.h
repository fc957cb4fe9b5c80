// The game-wide happenings of the puzzle as process-wide signals. The part that causes a
// happening fires its signal; every part that cares subscribes. Subscribers run synchronously,
// in subscription order, inside Execute.
#pragma once

#include <string>

#include "engine/reactive/Signal.h"

#include "game/data_containers/PlayerMoveAction.h"

namespace Quillmoor {

class Events {
public:
    /// A round has launched (end of MGame.LaunchRound).
    static inline Engine::Signal<> RoundStarted;
    /// A round has ended; the payload is the victory flag.
    static inline Engine::Signal<bool> RoundFinished;
    /// The running round was left for the main menu (MGame.LeaveToMenu): it ends unfinished, with
    /// no RoundFinished, and the level behind the menu starts afresh.
    static inline Engine::Signal<> RoundLeft;
    /// The character reached the last waypoint (or a tester forced the win).
    static inline Engine::Signal<> WinConditionReached;
    /// The round is lost (only the keyboard shortcut raises it).
    static inline Engine::Signal<> LoseConditionReached;
    /// A rolling cube was tapped.
    static inline Engine::Signal<> CubeClicked;
    /// A forward roll ended.
    static inline Engine::Signal<> CubeMoved;
    /// True: a walk starts; false: an intermediate waypoint was reached.
    static inline Engine::Signal<bool> PlayerMoved;
    /// The player asked to roll every move of the round back.
    static inline Engine::Signal<> LevelReset;
    /// The player asked to take the last roll back (Z, or an undo button).
    static inline Engine::Signal<> UndoRequested;
    /// The player asked to make the last roll taken back again (Shift+Z, or a redo button).
    static inline Engine::Signal<> RedoRequested;
    /// The player asked for a hint (H, or a hint button).
    static inline Engine::Signal<> HintRequested;
    /// A hint found that no sequence of rolls wins from the state the player has reached; an undo
    /// or a reset is the way on.
    static inline Engine::Signal<> LevelUnwinnable;
    /// The player asked to pause the running round (Esc).
    static inline Engine::Signal<> PauseRequested;
    /// The round's pause panel opened (true) or closed to play on (false); a round left for the
    /// menu from the panel stays paused until the next round starts.
    static inline Engine::Signal<bool> RoundPaused;
    /// A roll was taken back; the payload is its record, with the round as it stood before it.
    static inline Engine::Signal<DataContainers::PlayerMoveAction> RollTakenBack;
    /// The round in progress is about to be written to the player's store; the payload is the
    /// record being written. (Its deletion at the round's end is part of the round's outcome; at a
    /// leave for the menu it is deleted and saved at once.)
    static inline Engine::Signal<std::string> RoundProgressSaving;
};

} // namespace Quillmoor
