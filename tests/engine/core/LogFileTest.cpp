// Log lines as plain text: the console and log files drop the rich-text tags the game's prefixes
// carry, a log file holds every line as written and starts empty, and a logger kept on (a verbose
// run) ignores the release build's switch-off.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/core/FileLogSink.h"
#include "engine/core/LogText.h"
#include "engine/core/Logger.h"

#include "tests/support/TempDirectory.h"

namespace {

using Engine::Logger;

std::string Read(const std::filesystem::path& file) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

TEST(LogTextTest, DropsTheRichTextTagsAndNothingElse) {
    const struct {
        const char* message;
        const char* plain;
    } cases[] = {
        {"<b>[AppCore]:</b> started", "[AppCore]: started"},
        {"<b>[Grid, Cube 3]:</b> <color=#ff8800>rolled</color>", "[Grid, Cube 3]: rolled"},
        {"<color=red>red</color> and <color='#fff'>white</color>", "red and white"},
        {"a < b and c > d", "a < b and c > d"},
        {"<i>kept</i> <bold>kept</bold>", "<i>kept</i> <bold>kept</bold>"},
        {"<color=never closed", "<color=never closed"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Engine::LogText::Plain(c.message), c.plain) << c.message;
    }
    EXPECT_EQ(Engine::LogText::Line({Engine::LogLevel::Warning, "<b>[X]:</b> y", {}, false}), "[warning] [X]: y");
}

TEST(LogFileTest, AFileSinkStartsEmptyAndKeepsEachLinePlain) {
    const Testing::TempDirectory folder;
    const auto path = folder.Write("run.log", "the last run's lines\n");
    {
        Engine::FileLogSink sink(path);
        ASSERT_TRUE(sink.IsOpen()) << sink.Error();
        Logger::AddSink(&sink);
        Logger::Info("<b>[MWorld]:</b> level loaded");
        Logger::Error("broken");
        // Each line is on disk as soon as it is written, before the sink closes.
        EXPECT_EQ(Read(path), "[info] [MWorld]: level loaded\n[error] broken\n");
        Logger::RemoveSink(&sink);
    }
    Engine::FileLogSink folderAsFile(folder.Path());
    EXPECT_FALSE(folderAsFile.IsOpen());
    EXPECT_NE(folderAsFile.Error().find("is a folder"), std::string::npos) << folderAsFile.Error();
    Engine::FileLogSink nowhere(folder / "missing" / "run.log");
    EXPECT_FALSE(nowhere.IsOpen());
    EXPECT_NE(nowhere.Error().find("No such file or directory"), std::string::npos) << nowhere.Error();
}

TEST(LogFileTest, AKeptOnLoggerIgnoresTheSwitchOffUntilReleased) {
    const Testing::TempDirectory folder;
    Engine::FileLogSink sink(folder / "run.log");
    Logger::AddSink(&sink);
    Logger::SetKeptOn(true);
    Logger::SetEnabled(false);
    Logger::Info("still written");
    EXPECT_TRUE(Logger::IsEnabled());
    Logger::SetKeptOn(false);
    Logger::SetEnabled(false);
    Logger::Info("silenced");
    Logger::SetEnabled(true);
    Logger::RemoveSink(&sink);
    EXPECT_EQ(Read(folder / "run.log"), "[info] still written\n");
}

} // namespace
