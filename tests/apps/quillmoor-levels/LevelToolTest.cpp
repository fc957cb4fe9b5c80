// The level tool and the game's sandbox run as a user runs them: answers on the right stream with
// the right exit code, whatever the arguments.
#include <gtest/gtest.h>

#include "tests/support/CommandRun.h"
#include "tests/support/TempDirectory.h"

namespace {

using Testing::CommandRun;

// The macro must expand to a string literal, as it is joined to "/levels" by standing next to it.
const std::string LEVELS = QUILLMOOR_SOURCE_ASSETS "/levels";

// Runs each command line through CommandRun and checks the exit code and both streams, so a
// message that lands on the wrong stream fails even when its words are right.
TEST(LevelToolTest, AnswersEachCaseOnTheRightStreamWithTheRightCode) {
    // Also the data folder of the sandbox row, and the folder that play is asked to load.
    const Testing::TempDirectory folder;
    // The text stops after a comma with the object still open, so it can never parse as JSON.
    const std::string broken = folder.Write("Broken.json", "{\"format\": 1,").string();
    const std::string tool = QUILLMOOR_LEVELS_EXECUTABLE;
    // The rows keep two kinds of failure apart: a level file that is refused or does not load is
    // reported on standard output with code 1, a mistake in the command line on standard error
    // with code 2.
    const struct {
        const char* what;
        std::vector<std::string> args;
        int code;
        std::string out; // expected in standard output; empty: nothing is printed there
        std::string err; // expected in standard error's last line; empty: nothing is printed there
    } cases[] = {
        {"a folder is refused as a folder", {tool, "check", LEVELS}, 1, LEVELS + ": a folder, not a file", ""},
        {"play names why a broken file does not load",
         {tool, "play", broken},
         1,
         broken + " not-won: malformed JSON at byte",
         ""},
        {"play of a folder", {tool, "play", folder.Path().string()}, 1, " not-won: a folder, not a file", ""},
        {"--help is an answer, not a mistake", {tool, "--help"}, 0, "  play [options] FILE...", ""},
        {"--help of a command", {tool, "solve", "--help"}, 0, "    --max-states N", ""},
        {"plain solve prints the moves",
         {tool, "solve", LEVELS + "/Level_02.json"},
         0,
         "par=2 0,0,up,0 0,1,right,0",
         ""},
        {"options after the files, with =",
         {tool, "check", LEVELS + "/Level_02.json", "--max-states=100000", "--threads=1"},
         0,
         "Level_02.json ok",
         ""},
        {"an unknown option",
         {tool, "check", "--bogus", LEVELS + "/Level_02.json"},
         2,
         "",
         "quillmoor-levels: unknown option '--bogus' (see quillmoor-levels --help)"},
        {"no files", {tool, "play"}, 2, "", "quillmoor-levels: no level files given to play"},
        {"--level-file plays a shipped level in the game's sandbox",
         {QUILLMOOR_EXECUTABLE, "--headless", "--frames", "120", "--frame-time", "0.0166", "--data-dir",
          folder.Path().string(), "--level-file", LEVELS + "/Level_03.json", "--report", "/dev/stdout"},
         0,
         "\"levelName\": \"Level_03\"",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Testing::CommandResult result = CommandRun::Run(c.args);
        EXPECT_EQ(result.code, c.code) << result.out << result.err;
        // An empty expectation is a check of its own: the stream must stay silent, not merely go
        // unread.
        if (c.out.empty()) {
            EXPECT_EQ(result.out, "");
        } else {
            // Found anywhere in the output, so a row need not spell out the text around it.
            EXPECT_NE(result.out.find(c.out), std::string::npos) << result.out;
        }
        if (c.err.empty()) {
            EXPECT_EQ(result.err, "");
        } else {
            // rfind from position 0 can match only at the start, so the last error line must begin
            // with the expected text.
            EXPECT_EQ(result.LastErrorLine().rfind(c.err, 0), 0u) << result.err;
        }
    }
}

} // namespace
