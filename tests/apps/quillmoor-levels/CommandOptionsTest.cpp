// The level tool's option reader: options before or after the files, "--opt value" and
// "--opt=value", and one line for what it refuses.
#include <gtest/gtest.h>

#include "apps/quillmoor-levels/CommandOptions.h"

namespace {

using Quillmoor::Tools::CommandOptions;

// Gives each case a fresh reader, as Parse stores what it read in the object; one option stands
// alone and the other takes a value.
CommandOptions Options() {
    return CommandOptions({{"--json", "", "one JSON array"}, {"--max-states", "N", "stop after N states"}});
}

// Files must come out in the order given, wherever the options stand between them. "--max-states="
// still counts as given, so its row expects a string, while a row without the option expects
// nullopt. Lone dashes are files.
TEST(CommandOptionsTest, ReadsOptionsAnywhereInBothSpellings) {
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> files;
        bool json;
        std::optional<std::string> maxStates;
    } cases[] = {
        {{"--json", "--max-states", "5", "a.json", "b.json"}, {"a.json", "b.json"}, true, "5"},
        {{"a.json", "--max-states=5", "b.json", "--json"}, {"a.json", "b.json"}, true, "5"},
        {{"a.json", "--max-states=", "b.json"}, {"a.json", "b.json"}, false, ""},
        {{"--max-states", "--json"}, {}, false, "--json"}, // a value is taken as it comes
        {{"a.json"}, {"a.json"}, false, std::nullopt},
        {{"-", "--"}, {"-", "--"}, false, std::nullopt},
    };
    for (const auto& c : cases) {
        CommandOptions options = Options();
        std::string error;
        // A failed parse ends the test here, before its files and values are compared.
        ASSERT_TRUE(options.Parse(c.args, error)) << error;
        EXPECT_EQ(options.Files(), c.files);
        EXPECT_EQ(options.Has("--json"), c.json);
        EXPECT_EQ(options.Value("--max-states"), c.maxStates);
    }
}

// The message names only the part before '=', so "--bogus=3" and "--bogus" read alike; the N in
// the last row is the placeholder set in Options().
TEST(CommandOptionsTest, RefusesWhatItDoesNotKnowWithOneLine) {
    const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"a.json", "--bogus"}, "unknown option '--bogus'"},
        {{"--bogus=3"}, "unknown option '--bogus'"},
        {{"--json=yes"}, "--json takes no value"},
        {{"a.json", "--max-states"}, "--max-states needs a value (N)"},
    };
    for (const auto& c : cases) {
        CommandOptions options = Options();
        std::string error;
        EXPECT_FALSE(options.Parse(c.args, error));
        EXPECT_EQ(error, c.error);
    }
}

// Descriptions start in one column: four spaces, then the name and its placeholder padded to 22
// characters.
TEST(CommandOptionsTest, HelpHasALinePerOption) {
    EXPECT_EQ(Options().Help(), "    --json                one JSON array\n"
                                "    --max-states N        stop after N states\n");
}

} // namespace
