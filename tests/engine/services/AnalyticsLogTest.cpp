// The JSON-lines analytics file: both services append to one file, each event a line that is
// valid JSON with its parameters in the order given (not sorted), readable as soon as the event
// was sent, after whatever earlier runs left; an unopenable folder leaves the recorders in place.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/services/AnalyticsLog.h"
#include "engine/services/EventAnalytics.h"
#include "engine/services/ProgressionAnalytics.h"

#include "tests/support/EngineHost.h"
#include "tests/support/TempDirectory.h"

namespace {

// Opens the file anew on each call, so it sees what has reached the file and not what a writer
// still buffers. A file that does not open gives an empty list.
std::vector<std::string> LinesOf(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

class AnalyticsLogTest : public ::testing::Test {
protected:
    // The path the log is expected to use inside the temporary folder, for reading it back or for
    // filling it before the install.
    std::filesystem::path File() const { return folder.Path() / Engine::AnalyticsLog::FILE_NAME; }

    Testing::EngineHost host;
    Testing::TempDirectory folder;
};

TEST_F(AnalyticsLogTest, EventsAndProgressionsAreAppendedInOrderAndReadableOnceSent) {
    ASSERT_TRUE(Engine::AnalyticsLog::InstallIn(folder.Path()));
    // Fetched after InstallIn, so this is the service that writes to the file.
    Engine::IEventAnalytics& events = Engine::EventAnalytics::Current();
    // The name a_last would come first in a sorted object; its place at the end of the expected
    // line shows that the given order is kept. The values also cover integer, string and boolean
    // parameters.
    events.ReportEvent(
        "level_start",
        {{"level_number", 1}, {"level_name", std::string("Level_01")}, {"level_random", false}, {"a_last", 7}});
    events.SendBufferedEvents();
    ASSERT_EQ(LinesOf(File()).size(), 1u) << "on disk once sent";
    // Progression events are read back below without a send call in between.
    Engine::ProgressionAnalytics::Current().NewProgressionEvent(Engine::ProgressionStatus::Start, "level_1");
    Engine::ProgressionAnalytics::Current().NewProgressionEvent(Engine::ProgressionStatus::Fail, "level_1");

    const std::vector<std::string> lines = LinesOf(File());
    const std::vector<std::string> expected{
        R"({"service":"events","name":"level_start","params":{"level_number":1,"level_name":"Level_01","level_random":false,"a_last":7}})",
        R"({"service":"progression","status":"start","name":"level_1"})",
        R"({"service":"progression","status":"fail","name":"level_1"})",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(Engine::EventAnalytics::Headless().Events().empty()) << "the file took the recorder's place";
}

TEST_F(AnalyticsLogTest, ALaterRunAppendsAndNamesThatAreNotUtf8StillMakeValidJson) {
    // The temporary stream closes at the end of this statement, so the earlier run's line is in
    // the file before the log opens it.
    std::ofstream(File()) << R"({"service":"progression","status":"start","name":"level_1"})" << '\n';
    ASSERT_TRUE(Engine::AnalyticsLog::InstallIn(folder.Path()));
    // The byte 0xff cannot occur in UTF-8, and nlohmann's default dump throws on such a string, so
    // the writer has to handle it for the line to appear at all.
    Engine::EventAnalytics::Current().ReportEvent("level_result", {{"Level\xff", std::string("win")}});
    Engine::EventAnalytics::Current().SendBufferedEvents();
    const std::vector<std::string> lines = LinesOf(File());
    // One line from before and one new: the file was extended, not truncated.
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& line : lines) {
        EXPECT_TRUE(nlohmann::json::accept(line)) << line;
    }
}

TEST_F(AnalyticsLogTest, AFolderThatCannotTakeTheFileKeepsTheRecorders) {
    // The parent folder does not exist either, so the file cannot be created there.
    EXPECT_FALSE(Engine::AnalyticsLog::InstallIn(folder.Path() / "missing" / "deeper"));
    EXPECT_EQ(host.Logs().Count(Engine::LogLevel::Error, "cannot open"), 1u);
    Engine::EventAnalytics::Current().ReportEvent("level_start", {});
    // The failed install left the headless recorder as the current service, so the event lands in
    // it.
    EXPECT_EQ(Engine::EventAnalytics::Headless().Events().size(), 1u);
}

} // namespace
