// The on-disk preference store: what a save writes is what the next run reads, and a file SQLite
// finds damaged is moved aside, reported once, and replaced by a working empty store.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/data/SqlitePreferenceStore.h"

#include "tests/support/TempDirectory.h"

namespace {

using Engine::LogLevel;
using Engine::SqlitePreferenceStore;

// Binary mode keeps the bytes as they are, since the results are compared with damaged content. A
// file that cannot be opened reads as an empty string.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

/// Files in `folder` named like a moved-aside store, in name order.
std::vector<std::filesystem::path> AsideFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    // Only the start of the name is matched, so whatever follows the suffix is accepted.
    const std::string prefix = std::string(SqlitePreferenceStore::FILE_NAME) + SqlitePreferenceStore::CORRUPT_SUFFIX;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(prefix)) {
            found.push_back(entry.path());
        }
    }
    // A directory iterator gives entries in no fixed order, and callers rely on the first element.
    std::sort(found.begin(), found.end());
    return found;
}

class SqlitePreferenceStoreTest : public testing::Test {
protected:
    // Each call makes another store on the same path. Called while an earlier one is still open,
    // it shows what has really reached the file.
    std::unique_ptr<SqlitePreferenceStore> Open() { return std::make_unique<SqlitePreferenceStore>(_file); }

    Testing::TempDirectory _folder;
    // Built from the folder, so it has to be declared after it.
    std::filesystem::path _file = _folder / SqlitePreferenceStore::FILE_NAME;
    Engine::LogCapture _logs;
};

TEST_F(SqlitePreferenceStoreTest, SavedValuesOfEveryKindSurviveAReopen) {
    // The explicit length 3 keeps the bytes after the embedded nul. Without it the string would
    // end at "a".
    const std::string nul("a\0b", 3);
    {
        auto store = Open();
        store->SetInt("min", std::numeric_limits<int32_t>::min());
        store->SetInt("max", std::numeric_limits<int32_t>::max());
        store->SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        store->SetFloat("third", 1.f / 3.f);
        store->SetFloat("infinity", -std::numeric_limits<float>::infinity());
        store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store->SetString("empty", "");
        store->SetString("unicode", "Zoë ☃ 星");
        store->SetString("with nul", nul);
        store->SetString("long", std::string(200000, 'x'));
        // Both key and value contain SQL quoting and parameter syntax. They come back unchanged
        // only if they are handled as data and not as part of a statement.
        store->SetString("'); DROP TABLE preferences; --", "?1 ' \"");
        // Set twice with different kinds before one save. Only the later string may reach the
        // file, so the float read after reopening gives its fallback.
        store->SetFloat("replaced", 1.f);
        store->SetString("replaced", "by text");
        EXPECT_TRUE(store->Save());
    }
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(reopened->GetInt("max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(reopened->GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(reopened->GetFloat("third"), 1.f / 3.f);
    EXPECT_EQ(reopened->GetFloat("infinity"), -std::numeric_limits<float>::infinity());
    // NaN is unequal to itself, so it needs isnan. The fallback of 0 makes a lost value fail the
    // check.
    EXPECT_TRUE(std::isnan(reopened->GetFloat("nan", 0.f)));
    EXPECT_TRUE(reopened->HasKey("empty"));
    // The non-empty fallback tells a stored empty string from an absent key.
    EXPECT_EQ(reopened->GetString("empty", "fallback"), "");
    EXPECT_EQ(reopened->GetString("unicode"), "Zoë ☃ 星");
    EXPECT_EQ(reopened->GetString("with nul"), nul);
    EXPECT_EQ(reopened->GetString("long"), std::string(200000, 'x'));
    EXPECT_EQ(reopened->GetString("'); DROP TABLE preferences; --"), "?1 ' \"");
    EXPECT_EQ(reopened->GetString("replaced"), "by text");
    EXPECT_EQ(reopened->GetFloat("replaced", -1.f), -1.f);
    // Thirteen keys would mean that "replaced" had been kept once for each kind.
    EXPECT_EQ(reopened->AllValues().size(), 12u);
    EXPECT_EQ(_logs.Count(LogLevel::Error) + _logs.Count(LogLevel::Warning), 0u);
}

TEST_F(SqlitePreferenceStoreTest, DeletionsAreSavedAndUnsavedChangesAreNot) {
    {
        auto store = Open();
        store->SetInt("kept", 1);
        store->SetInt("deleted", 2);
        store->SetInt("cleared", 3);
        ASSERT_TRUE(store->Save());
        store->DeleteKey("deleted");
        ASSERT_TRUE(store->Save());
        // These two changes are never saved, and closing the store must not write them: the next
        // open still reads 1 for "kept".
        store->SetInt("kept", 10);
        store->SetInt("unsaved", 4);
    }
    {
        auto store = Open();
        EXPECT_EQ(store->GetInt("kept"), 1);
        EXPECT_FALSE(store->HasKey("deleted"));
        EXPECT_FALSE(store->HasKey("unsaved"));
        // The clear and the new value go into one save, after which only the new value may remain.
        store->DeleteAll();
        store->SetInt("after clear", 5);
        ASSERT_TRUE(store->Save());
    }
    auto store = Open();
    ASSERT_EQ(store->AllValues().size(), 1u);
    EXPECT_EQ(store->GetInt("after clear"), 5);
}

TEST_F(SqlitePreferenceStoreTest, HeldChangesReachTheFileTogetherWhenTheLastHoldEnds) {
    auto store = Open();
    // What a second connection, a restart after a kill, reads from the file at each moment.
    auto onDisk = [this](const char* key) { return Open()->GetInt(key, -1); };
    store->SetInt("before", 1);
    // Changes made before the hold must not wait for it, so they are written at this point.
    store->HoldSaves();
    EXPECT_EQ(onDisk("before"), 1) << "what was pending is saved as the hold begins";

    store->SetInt("level", 5);
    store->DeleteKey("before");
    // Reports success although nothing is written. The changes stay pending until the hold ends.
    EXPECT_TRUE(store->Save()) << "a held save has not failed";
    // Holds nest. With two in force, the first release still writes nothing and returns true, and
    // only the second one writes the new level, the money and the deletion together.
    store->HoldSaves();
    store->SetInt("money", 25);
    EXPECT_TRUE(store->ReleaseSaves());
    EXPECT_EQ(onDisk("level"), -1) << "an outer hold still holds";
    EXPECT_EQ(onDisk("before"), 1);
    EXPECT_TRUE(store->HasUnsavedChanges());

    EXPECT_TRUE(store->ReleaseSaves());
    EXPECT_EQ(onDisk("level"), 5);
    EXPECT_EQ(onDisk("money"), 25);
    EXPECT_EQ(onDisk("before"), -1);
    EXPECT_FALSE(store->HasUnsavedChanges());
    EXPECT_TRUE(store->ReleaseSaves()) << "a release without a hold does nothing";

    store->HoldSaves();
    store->SetInt("level", 6);
    // Changes under an open hold are dropped with the store, so the file keeps 5 and not 6.
    store.reset(); // the process ends with the hold in force
    EXPECT_EQ(onDisk("level"), 5);
}

/// A real database cut to `keep` of its bytes.
std::string TruncatedDatabase(const std::filesystem::path& scratch, double keep) {
    {
        SqlitePreferenceStore store(scratch);
        for (int i = 0; i < 200; ++i) {
            // Two hundred values of 300 characters make about 60000 bytes of text, enough to fill
            // many database pages, so that a cut loses real content.
            store.SetString("key " + std::to_string(i), std::string(300, char('a' + i % 26)));
        }
        store.Save();
    }
    // Read only after the scope above has closed the store, so the copy is not taken beneath an
    // open connection.
    const std::string whole = ReadFile(scratch);
    // The cut is taken from the end, so the header survives. With 0.4, a file of 100000 bytes
    // would keep its first 40000.
    return whole.substr(0, static_cast<size_t>(double(whole.size()) * keep));
}

// The three contents fail at different depths: no valid header, a correct 16-byte header followed
// by nonsense, and a real database with its later pages gone. The header string is given its
// length so that its closing nul is kept.
TEST_F(SqlitePreferenceStoreTest, ADamagedFileIsMovedAsideReportedOnceAndReplaced) {
    const struct {
        const char* what;
        std::string content;
    } cases[] = {
        {"garbage", std::string(5000, '\x5a') + "not a database"},
        {"a header and then garbage", std::string("SQLite format 3\0", 16) + std::string(4000, '\x01')},
        {"a truncated database", TruncatedDatabase(_folder / "scratch.sqlite3", 0.4)},
    };
    for (const auto& damaged : cases) {
        SCOPED_TRACE(damaged.what);
        // A folder for each case keeps the count of moved-aside files at one and away from the
        // scratch database in the fixture's folder.
        Testing::TempDirectory folder;
        const std::filesystem::path file = folder.Write(SqlitePreferenceStore::FILE_NAME, damaged.content);
        _logs.Clear();

        SqlitePreferenceStore store(file);

        const auto aside = AsideFiles(folder.Path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadFile(aside[0]), damaged.content);
        // The total is one, so the two filtered counts below must match the same message: it names
        // both the damaged file and the place it was moved to.
        ASSERT_EQ(_logs.Count(LogLevel::Error), 1u);
        EXPECT_EQ(_logs.Count(LogLevel::Error, file.string() + " is damaged"), 1u);
        EXPECT_EQ(_logs.Count(LogLevel::Error, aside[0].string()), 1u);

        // The replacement has to be a store on disk and not the in-memory fallback, which the save
        // and reopen below confirm.
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_TRUE(store.AllValues().empty());
        store.SetInt("fresh", 7);
        ASSERT_TRUE(store.Save());
        _logs.Clear();
        SqlitePreferenceStore reopened(file);
        EXPECT_EQ(reopened.GetInt("fresh"), 7);
        EXPECT_EQ(_logs.Count(LogLevel::Error), 0u);
    }
}

TEST_F(SqlitePreferenceStoreTest, AnEmptyFileIsANewDatabaseNotADamagedOne) {
    // Leaves a file of zero bytes, which SQLite takes for a database with nothing in it yet.
    std::ofstream(_file).close();
    auto store = Open();
    EXPECT_TRUE(AsideFiles(_folder.Path()).empty());
    EXPECT_EQ(_logs.Count(LogLevel::Error), 0u);
    store->SetInt("a", 1);
    EXPECT_TRUE(store->Save());
}

TEST_F(SqlitePreferenceStoreTest, ALogLeftBesideADamagedFileIsNotReplayedIntoTheNewOne) {
    const std::string garbage(3000, 'z');
    _folder.Write(SqlitePreferenceStore::FILE_NAME, garbage);
    std::filesystem::path wal = _file;
    // SQLite looks for its write-ahead log under the database's name with "-wal" added. The +=
    // operator appends to the name itself, where / would start a new path component.
    wal += "-wal";
    _folder.Write(wal.filename().string(), "stale log");

    {
        auto store = Open();
        const auto aside = AsideFiles(_folder.Path());
        // At least one, not exactly one: a log moved aside under a similar name would match as
        // well. The first in name order must be the database.
        ASSERT_FALSE(aside.empty());
        EXPECT_EQ(ReadFile(aside[0]), garbage);
        EXPECT_TRUE(store->IsPersistent());
        store->SetInt("a", 1);
        EXPECT_TRUE(store->Save());
    }
    _logs.Clear();
    auto reopened = Open();
    EXPECT_EQ(_logs.Count(LogLevel::Error), 0u);
    // Only the value set above may be there, so nothing came from the stale log or the damaged
    // file.
    EXPECT_EQ(reopened->AllValues().size(), 1u);
    EXPECT_EQ(reopened->GetInt("a"), 1);
}

TEST_F(SqlitePreferenceStoreTest, AnUnusableFolderLeavesAWorkingInMemoryStore) {
    // SQLite can create a missing file but not a missing folder, so opening fails here.
    const std::filesystem::path file = _folder / "no-such-folder" / SqlitePreferenceStore::FILE_NAME;
    SqlitePreferenceStore store(file);

    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(_logs.Count(LogLevel::Error, "cannot use " + file.string()), 1u);
    store.SetInt("a", 1);
    EXPECT_EQ(store.GetInt("a"), 1);
    // A save that cannot reach a file reports failure and leaves the change marked as unsaved,
    // while the value stays readable in memory.
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.HasUnsavedChanges());
}

} // namespace
