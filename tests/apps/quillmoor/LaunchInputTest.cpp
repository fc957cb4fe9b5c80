// The game's start-up input as a user gives it: every option in both spellings, and input it
// cannot use ends the run at once with exit code 1 and one line saying why, except the usual data
// folder, whose absence leaves a run that keeps its data in memory after one warning.
#include <algorithm>

#include <gtest/gtest.h>

#include "tests/support/CommandRun.h"
#include "tests/support/TempDirectory.h"

namespace {

using Testing::CommandRun;

// Code 2 marks a command line that makes no sense, code 1 a path or file that cannot be used. The
// usual data folder is the exception: its row expects code 0 and a warning, as the run goes on.
TEST(LaunchInputTest, EachStartUpInputEndsClearly) {
    const Testing::TempDirectory folder;
    const std::string data = (folder / "data").string();
    // A plain file where a folder is wanted: creating anything below it fails with "Not a
    // directory", whatever rights the user running the tests has.
    const std::string file = folder.Write("occupied", "a file, not a folder").string();
    // Five bytes with the array left open, so the level file row expects the fault at byte 6, just
    // past the end.
    const std::string broken = folder.Write("Broken.json", "[1, 2").string();
    // The frame limit makes a run that starts well end by itself.
    const std::vector<std::string> run = {QUILLMOOR_EXECUTABLE, "--headless", "--frames", "5",
                                          "--frame-time",       "0.0166"};
    // Nothing of the caller's environment picks the data folder.
    const std::vector<std::string> clean = {"--unset=QUILLMOOR_DATA_DIR", "--unset=XDG_DATA_HOME",
                                            "HOME=" + folder.Path().string()};
    const struct {
        const char* what;
        std::vector<std::string> args;
        std::vector<std::string> environment;
        int code;
        std::string line; // the last line on stderr; empty: none
    } cases[] = {
        {"--opt=value for every option",
         {QUILLMOOR_EXECUTABLE, "--headless", "--frames=5", "--frame-time=0.0166", "--data-dir=" + data,
          "--report=" + (folder / "r.json").string(), "--log=" + (folder / "run.log").string()},
         clean,
         0,
         ""},
        {"a named data folder that cannot be created",
         {"--data-dir", file + "/data"},
         clean,
         1,
         "quillmoor: cannot create the data folder " + file + "/data (Not a directory)"},
        {"the usual data folder cannot be created",
         {},
         {"--unset=QUILLMOOR_DATA_DIR", "--unset=XDG_DATA_HOME", "HOME=" + file},
         0,
         "[warning] [DataDirectory]: cannot create the data folder " + file +
             "/.local/share/quillmoor (Not a directory); this run keeps the player's data in memory"},
        {"a log file that cannot be written",
         {"--data-dir", data, "--log", folder.Path().string() + "/none/run.log"},
         clean,
         1,
         "quillmoor: cannot write the log file " + folder.Path().string() +
             "/none/run.log (No such file or directory)"},
        {"a level file that does not load",
         {"--data-dir", data, "--level-file", broken},
         clean,
         1,
         "quillmoor: " + broken + ": malformed JSON at byte 6"},
        {"a bad value after '='",
         {"--frames=many"},
         clean,
         2,
         "quillmoor: --frames needs a whole number of frames, not 'many' (see quillmoor --help)"},
        {"--level and --level-file together",
         {"--level", "2", "--level-file", broken},
         clean,
         2,
         "quillmoor: --level and --level-file cannot be given together (see quillmoor --help)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args = c.args;
        // Rows that list only options get the usual run put in front; the first row names the
        // executable itself, to spell --frames and --frame-time with '='. In the "--frames=many"
        // row the bad value thus follows a good "--frames 5" and must still be refused. The usual
        // data folder row has no arguments, so empty() has to be tested before front() is read.
        if (args.empty() || args.front() != QUILLMOOR_EXECUTABLE) {
            args.insert(args.begin(), run.begin(), run.end());
        }
        const Testing::CommandResult result = CommandRun::Run(args, c.environment);
        EXPECT_EQ(result.code, c.code) << result.err;
        if (c.line.empty()) {
            // A run that starts well writes nothing to standard error.
            EXPECT_EQ(result.err, "");
        } else {
            // Only the start of the line has to match.
            EXPECT_EQ(result.LastErrorLine().rfind(c.line, 0), 0u) << result.err;
            // Exactly one newline means the message is the only line and is ended properly.
            EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << "one line: " << result.err;
        }
    }
}

// Asked for, help is a result: code 0, with standard error left empty. Two options from the text
// stand for the rest.
TEST(LaunchInputTest, HelpGoesToStandardOutput) {
    const auto result = CommandRun::Run({QUILLMOOR_EXECUTABLE, "--help"});
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_NE(result.out.find("--level-file FILE"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("--verbose"), std::string::npos) << result.out;
}

} // namespace
