// Where the labels' font comes from: the Debian path first, then what fontconfig names, and
// otherwise one line naming the package to install.
#include <gtest/gtest.h>

#include "engine/render/FontLocator.h"

#include "tests/support/TempDirectory.h"

namespace {

using Engine::FontLocator;

TEST(FontLocatorTest, PrefersTheFirstChoiceThenFontconfigThenNamesThePackage) {
    const Testing::TempDirectory folder;
    // Both files exist in the first case, so finding this one proves that the preferred path wins
    // over the command's answer.
    const std::string debian = folder.Write("DejaVuSans-Bold.ttf", "font").string();
    const std::string matched = folder.Write("elsewhere/DejaVuSans-Bold.ttf", "font").string();
    const std::string missing = (folder / "none.ttf").string();
    const struct {
        const char* what;
        std::string preferred;
        // A shell command standing in for the fontconfig query: echo prints a path as the query
        // would, and "exit 127" mimics the shell's status for a command that is not found.
        std::string fcMatch;
        std::optional<std::string> found;
    } cases[] = {
        {"the first choice is there", debian, "echo " + matched, debian},
        {"fontconfig names another file", missing, "echo " + matched, matched},
        {"fontconfig names a file that is not there", missing, "echo " + missing, std::nullopt},
        {"fontconfig is not installed", missing, "exit 127", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_EQ(FontLocator::Find(c.preferred, c.fcMatch, error), c.found);
        if (!c.found) {
            // Both failures, a path to no file and a failed command, must lead to the same advice
            // on a single line.
            EXPECT_NE(error.find("apt-get install fonts-dejavu-core"), std::string::npos) << error;
            EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
        }
    }
}

// Uses the real lookup, so it passes only on a machine with a suitable font installed.
TEST(FontLocatorTest, FindsAFontOnThisMachine) {
    std::string error;
    const auto font = FontLocator::Find(error);
    ASSERT_TRUE(font) << error;
    EXPECT_NE(font->find(".ttf"), std::string::npos) << *font;
}

} // namespace
