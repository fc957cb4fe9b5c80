// One kill of the whole game mid-round and the restart after it. The game runs in a child process
// on the store in `folder`, played by a RandomPlayer, and tells the parent through a pipe every
// record of the round it is about to keep (or "none" when it deletes it at the round's end);
// the parent kills it with SIGKILL. A second child then starts the game on the same store and
// tells what the restart shows: the kept round as read back from the board behind the menu,
// "none" when no round was kept, or "dropped" when a kept round did not fit.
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

    static constexpr const char* NONE = "none";
    static constexpr const char* DROPPED = "dropped";

private:
    [[noreturn]] void RunPlayer(int reportFd) const;
    [[noreturn]] void RunRestart(int reportFd) const;

    std::filesystem::path _folder;
    uint32_t _seed;
};

} // namespace ResumeCrashTest
