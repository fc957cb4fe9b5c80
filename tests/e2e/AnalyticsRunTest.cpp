// What the analytics file holds after the executable played three rounds by itself on a fresh data
// folder: per won round, in order, the round start, its progression start, the finish with its
// result, the result under the level's name, the completed level and the progression completion,
// each line one JSON object whose keys keep the order they were reported in.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/services/AnalyticsLog.h"

#include "tests/support/CommandRun.h"
#include "tests/support/TempDirectory.h"

namespace {

using Json = nlohmann::ordered_json;

// The keys in file order: an ordered_json object keeps them as parsed, where plain json would sort
// them and hide a wrong order.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) {
        keys.push_back(item.key());
    }
    return keys;
}

std::vector<Json> ReadLines(const std::filesystem::path& file) {
    std::vector<Json> lines;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        EXPECT_TRUE(Json::accept(line)) << "not one JSON object: " << line;
        // parse throws on malformed text, so a bad line, an empty one included, is reported above
        // and left out instead of ending the test with an exception.
        if (Json::accept(line)) {
            lines.push_back(Json::parse(line));
        }
    }
    return lines;
}

void ExpectEvent(const Json& line, const std::string& name, const std::vector<std::string>& parameterKeys) {
    EXPECT_EQ(Keys(line), (std::vector<std::string>{"service", "name", "params"})) << line.dump();
    EXPECT_EQ(line.value("service", ""), "events") << line.dump();
    EXPECT_EQ(line.value("name", ""), name) << line.dump();
    // A line without params has already failed the key check; the guard keeps at() from throwing
    // on it.
    if (line.contains("params")) {
        EXPECT_EQ(Keys(line.at("params")), parameterKeys) << line.dump();
    }
}

void ExpectProgression(const Json& line, const std::string& status, int levelNumber) {
    // Objects of ordered_json compare as sequences, so this also fixes the order service, status,
    // name and allows no further key.
    EXPECT_EQ(line,
              Json({{"service", "progression"}, {"status", status}, {"name", "level_" + std::to_string(levelNumber)}}))
        << line.dump();
}

TEST(AnalyticsRunTest, ThreeWonRoundsAreReportedInOrderWithTheirParametersInOrder) {
    Testing::TempDirectory folder;
    const Testing::CommandResult run = Testing::CommandRun::Run(
        {QUILLMOOR_EXECUTABLE, "--headless", "--autoplay", "3", "--data-dir", folder.Path().string()});
    ASSERT_EQ(run.code, 0) << run.err;

    const std::vector<Json> lines = ReadLines(folder.Path() / Engine::AnalyticsLog::FILE_NAME);
    constexpr int ROUNDS = 3;
    constexpr size_t LINES_PER_WON_ROUND = 6;
    ASSERT_EQ(lines.size(), ROUNDS * LINES_PER_WON_ROUND);

    const std::vector<std::string> startKeys = {"level_number", "level_name", "level_count",
                                                "level_diff",   "level_loop", "level_random"};
    // A finish carries the start's six keys in the same order, then its own two.
    std::vector<std::string> finishKeys = startKeys;
    finishKeys.insert(finishKeys.end(), {"result", "time"});

    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        const int levelNumber = round + 1; // a fresh player wins the shipped levels one by one
        const Json* line = &lines[round * LINES_PER_WON_ROUND];

        ExpectEvent(line[0], "level_start", startKeys);
        const Json& start = line[0].at("params");
        EXPECT_EQ(start.at("level_number"), levelNumber);
        EXPECT_EQ(start.at("level_count"), levelNumber) << "one game played per round";
        EXPECT_EQ(start.at("level_diff"), 0);
        EXPECT_EQ(start.at("level_random"), false);
        // Fatal, as the conversion to std::string below throws on anything but a string.
        ASSERT_TRUE(start.at("level_name").is_string());
        const std::string levelName = start.at("level_name");

        ExpectProgression(line[1], "start", levelNumber);

        ExpectEvent(line[2], "level_finish", finishKeys);
        const Json& finish = line[2].at("params");
        // The finish must repeat the values of its start; level_loop has no fixed expected value,
        // only this match.
        for (const std::string& key : startKeys) {
            EXPECT_EQ(finish.at(key), start.at(key)) << key;
        }
        EXPECT_EQ(finish.at("result"), "win");
        EXPECT_TRUE(finish.at("time").is_number_integer());
        EXPECT_GE(finish.at("time").get<int>(), 0);

        // The level's name is itself the only key in params, so the name read from the start event
        // is needed to look up the result.
        ExpectEvent(line[3], "level_result", {levelName});
        EXPECT_EQ(line[3].at("params").at(levelName), "win");

        ExpectEvent(line[4], "level_completed", {"level"});
        // Counts from 0 where level_number counts from 1: the first round reports 0 here but
        // level_1 in its progression lines.
        EXPECT_EQ(line[4].at("params").at("level"), round) << "the levels won before this one";

        ExpectProgression(line[5], "complete", levelNumber);
    }
}

} // namespace
