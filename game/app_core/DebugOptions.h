// The game's entries on the debug options panel for testers: wipe the saved data and quit, read
// and set the money and the level, win the running round, and jump to the next or previous level
// with a fresh round on it. One instance, made on first use
// and handed to the panel at start-up.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/services/DebugOption.h"

namespace Quillmoor::AppCore {

class DebugOptions {
public:
    static DebugOptions& Instance();

    /// Deletes every stored key, then quits; waits for the data manager first.
    void ResetData();
    /// MData.Money; 0 while the data manager is not registered.
    int32_t CurrentMoney() const;
    /// Negative values are stored as 0; nothing happens while the data manager is not registered.
    void SetCurrentMoney(int32_t value);
    /// MData.Level; 0 while the data manager is not registered.
    int32_t CurrentLevel() const;
    /// Sets Level and LevelIndicator; negative values are taken as 0; nothing happens while the
    /// data manager is not registered.
    void SetCurrentLevel(int32_t value);
    /// Ends the running round as won.
    void WinRound();
    /// Raises the level by one, reloads the world and starts a round on it.
    void LaunchNextLevel();
    /// Lowers the level by one (not below 0), reloads the world and starts a round on it.
    void LaunchPreviousLevel();

    /// How long the level jumps wait between the reload and the round launch.
    static constexpr float LAUNCH_DELAY = 0.1f;

    /// The entries as the panel lists them.
    std::vector<Engine::DebugOption> Entries();

private:
    DebugOptions() = default;
};

} // namespace Quillmoor::AppCore
