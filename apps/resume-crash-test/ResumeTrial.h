// One kill of the whole game at a random moment and the restart after it. The game runs in a child
// process on the store in `folder`, played by a RandomPlayer, and tells the parent through a pipe
// every state of the player's game it is about to keep: the progress and money with the round
// whenever it keeps a round in progress, and, when a round ends, what the store must come to hold
// once that round's outcome is saved (a win: the next level, the money with the reward, no round).
// The parent kills it with SIGKILL. A second child then starts the game on the same store and
// tells what the restart shows: the progress, the money and the kept round as read back from the
// board behind the menu ("none" when no round was kept), or "dropped" when a kept round did not fit.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ResumeCrashTest {

class ResumeTrial {
public:
    ResumeTrial(std::filesystem::path folder, uint32_t seed) : _folder(std::move(folder)), _seed(seed) {}

    /// Runs the game for `killAfter` and kills it; the records it announced, oldest first.
    std::vector<std::string> KillPlayer(std::chrono::milliseconds killAfter) const;
    /// What a restart on the store shows (see above).
    std::string RestartShows() const;
    /// The state of a player's game as announced and as shown: progress, money and the round
    /// kept (its record, or NONE).
    static std::string State(int32_t level, int32_t money, const std::string& round);

    static constexpr const char* NONE = "none";
    static constexpr const char* DROPPED = "dropped";

private:
    [[noreturn]] void RunPlayer(int reportFd) const;
    [[noreturn]] void RunRestart(int reportFd) const;

    std::filesystem::path _folder;
    uint32_t _seed;
};

} // namespace ResumeCrashTest
