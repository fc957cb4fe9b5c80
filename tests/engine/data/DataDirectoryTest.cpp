// Which folder holds the player's data, from the command line and the environment, and its
// creation.
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/data/DataDirectory.h"

#include "tests/support/TempDirectory.h"

namespace {

using Engine::DataDirectory;

// Any variable a test here sets must be listed, or its value would leak into later tests.
constexpr const char* VARIABLES[] = {"HOME", "XDG_DATA_HOME", "QUILLMOOR_DATA_DIR"};

/// Clears the variables the folder is chosen from, and puts them back afterwards.
class DataDirectoryTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : VARIABLES) {
            const char* value = std::getenv(name);
            // The value is copied before the variable is cleared, because the pointer from getenv
            // need not survive that. An unset variable is kept as nullopt, apart from one set to
            // an empty string.
            _saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : _saved) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                // It was unset before the test, so whatever the test put there is removed.
                unsetenv(name.c_str());
            }
        }
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

// In the table a null pointer leaves a variable unset, while "" sets it to nothing; both must be
// passed over. The command line and the override are taken as they stand, whereas the XDG and home
// folders get a "quillmoor" folder inside them. With no source at all the path is empty.
TEST_F(DataDirectoryTest, TheCommandLineThenTheOverrideVariableThenXdgThenHome) {
    const struct {
        const char* what;
        const char* commandLine;
        const char* home;
        const char* xdg;
        const char* override;
        const char* expected;
    } cases[] = {
        {"command line beats everything", "/cli", "/home/p", "/xdg", "/env", "/cli"},
        {"override variable beats XDG", "", "/home/p", "/xdg", "/env", "/env"},
        {"XDG data home", "", "/home/p", "/xdg", nullptr, "/xdg/quillmoor"},
        {"relative XDG is ignored", "", "/home/p", "relative/xdg", nullptr, "/home/p/.local/share/quillmoor"},
        {"empty XDG is ignored", "", "/home/p", "", nullptr, "/home/p/.local/share/quillmoor"},
        {"empty override is ignored", "", "/home/p", nullptr, "", "/home/p/.local/share/quillmoor"},
        {"nothing known", "", nullptr, nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::pair<const char*, const char*> settings[] = {
            {"HOME", c.home}, {"XDG_DATA_HOME", c.xdg}, {"QUILLMOOR_DATA_DIR", c.override}};
        for (const auto& [name, value] : settings) {
            // All three variables are set or cleared in each case, so nothing carries over from
            // the one before.
            value ? setenv(name, value, 1) : unsetenv(name);
        }
        EXPECT_EQ(DataDirectory::Locate(c.commandLine), std::filesystem::path(c.expected));
    }
}

TEST_F(DataDirectoryTest, ResolveCreatesTheFolder) {
    Testing::TempDirectory root;
    // Two levels that do not exist yet, so the parents have to be created as well. The path is
    // absolute, as a relative one would be ignored.
    setenv("XDG_DATA_HOME", (root / "deep" / "er").c_str(), 1);

    const std::optional<std::filesystem::path> folder = DataDirectory::Resolve();

    ASSERT_TRUE(folder);
    EXPECT_EQ(*folder, root / "deep" / "er" / "quillmoor");
    EXPECT_TRUE(std::filesystem::is_directory(*folder));
}

TEST_F(DataDirectoryTest, ANamedFolderItCannotHaveIsAnErrorTheUsualOneAWarning) {
    Testing::TempDirectory root;
    const std::filesystem::path inTheWay = root.Write("occupied", "a file, not a folder");
    Engine::LogCapture logs;

    // A file already has this name, so no folder can be made there.
    EXPECT_FALSE(DataDirectory::Resolve(inTheWay.string()));
    // SetUp cleared all three variables, so there is no place left to choose.
    EXPECT_FALSE(DataDirectory::Resolve());

    ASSERT_EQ(logs.Count(Engine::LogLevel::Error), 1u);
    EXPECT_EQ(logs.Count(Engine::LogLevel::Error, inTheWay.string()), 1u);
    // One warning in total, so both phrases below must stand in the same message.
    ASSERT_EQ(logs.Count(Engine::LogLevel::Warning), 1u);
    EXPECT_EQ(logs.Count(Engine::LogLevel::Warning, "no data folder"), 1u);
    EXPECT_EQ(logs.Count(Engine::LogLevel::Warning, "keeps the player's data in memory"), 1u);
}

} // namespace
