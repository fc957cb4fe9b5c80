// The crash test's verdict on a reopened store: only the whole store before or the whole store
// after the save under way passes; a store that took part of a save fails, although each key on its
// own holds one of its two values.
#include <gtest/gtest.h>

#include "CrashTrial.h"

namespace {

using PrefsCrashTest::CrashTrial;

TEST(CrashTrialTest, OnlyAWholeSaveMatches) {
    const CrashTrial::Values before = {{"level", 3}, {"name", "Ada"}, {"old", 1.5f}};
    const CrashTrial::Values after = {{"level", 4}, {"name", "Bea"}, {"new", 7}};
    const struct {
        const char* what;
        CrashTrial::Values stored;
        bool matches;
    } cases[] = {
        {"the store before", before, true},
        {"the store after", after, true},
        {"one key changed, the other not", {{"level", 4}, {"name", "Ada"}, {"old", 1.5f}}, false},
        {"a key deleted but the new one not added", {{"level", 4}, {"name", "Bea"}}, false},
        {"both states' keys", {{"level", 4}, {"name", "Bea"}, {"old", 1.5f}, {"new", 7}}, false},
        {"a value of neither", {{"level", 5}, {"name", "Bea"}, {"new", 7}}, false},
        {"the same number of another kind", {{"level", 4.f}, {"name", "Bea"}, {"new", 7}}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CrashTrial::MatchesASave(c.stored, before, after), c.matches) << c.what;
    }
}

} // namespace
