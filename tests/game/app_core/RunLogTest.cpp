// A run's log files: the --log file and the data folder's quillmoor.log get the run's lines as
// plain text, replacing the last run's, up to the release build's switch-off; a verbose run keeps
// logging past it.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/core/Logger.h"

#include "game/app_core/RunLog.h"

#include "tests/support/TempDirectory.h"

namespace {

using Engine::Logger;
using Quillmoor::AppCore::LaunchOptions;
using Quillmoor::AppCore::RunLog;

std::string Read(const std::filesystem::path& file) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

TEST(RunLogTest, BothFilesKeepTheLinesUpToTheSwitchOffUnlessVerbose) {
    for (const bool verbose : {false, true}) {
        SCOPED_TRACE(verbose ? "verbose" : "default");
        const Testing::TempDirectory folder;
        folder.Write("data/quillmoor.log", "the run before\n");
        LaunchOptions options;
        options.dataDir = (folder / "data").string();
        options.logPath = (folder / "named.log").string();
        options.verbose = verbose;
        {
            const RunLog log(options);
            ASSERT_FALSE(log.Problem()) << *log.Problem();
            Logger::Warning("<b>[MWorld]:</b> before the switch-off");
            Logger::SetEnabled(false); // what a release build does once started
            Logger::Info("after it");
        }
        Logger::SetEnabled(true);
        const std::string expected = verbose ? "[warning] [MWorld]: before the switch-off\n[info] after it\n"
                                             : "[warning] [MWorld]: before the switch-off\n";
        EXPECT_EQ(Read(folder / "named.log"), expected);
        EXPECT_EQ(Read(folder / "data" / RunLog::FILE_NAME), expected);
    }
    Logger::SetEnabled(false);
    EXPECT_FALSE(Logger::IsEnabled()) << "the run's end releases the logger";
    Logger::SetEnabled(true);
}

TEST(RunLogTest, ALogFileThatCannotBeWrittenIsAProblemAnUnusableDataFolderIsNot) {
    const Testing::TempDirectory folder;
    const auto occupied = folder.Write("occupied", "a file");
    LaunchOptions options;
    options.dataDir = (occupied / "data").string();
    options.logPath = folder.Path().string();
    const RunLog log(options);
    ASSERT_TRUE(log.Problem());
    EXPECT_EQ(*log.Problem(), folder.Path().string() + " is a folder, not a file");

    options.logPath.clear();
    EXPECT_FALSE(RunLog(options).Problem());
}

} // namespace
