// The accessor game code reaches the preference store through.
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/data/MemoryPreferenceStore.h"
#include "engine/data/Preferences.h"
#include "engine/data/SqlitePreferenceStore.h"

#include "tests/support/EngineHost.h"
#include "tests/support/TempDirectory.h"

namespace {

using Engine::Preferences;

TEST(PreferencesTest, AStoreSetBeforeANewRuntimeIsReplacedByAnEmptyMemoryStore) {
    auto store = std::make_unique<Engine::MemoryPreferenceStore>();
    // Used only to compare addresses while the store is still installed. Once the host exists the
    // old store may be gone, so the checks after that go by type and content instead.
    Engine::MemoryPreferenceStore* raw = store.get();
    Preferences::SetCurrent(std::move(store));
    Preferences::Current().SetInt("left over", 1);
    EXPECT_EQ(&Preferences::Current(), raw);

    // Building the host starts a new runtime, and that is what swaps the store.
    Testing::EngineHost host;

    EXPECT_NE(dynamic_cast<Engine::MemoryPreferenceStore*>(&Preferences::Current()), nullptr);
    EXPECT_FALSE(Preferences::Current().HasKey("left over"));
}

TEST(PreferencesTest, ThePlayerStoreIsAnSqliteFileInTheDataFolder) {
    Testing::TempDirectory folder;
    {
        // The inner scope closes this store before the file is looked at, so the later read of 1
        // comes from a newly opened store and therefore from disk.
        auto store = Preferences::OpenPlayerStore(folder.Path().string());
        ASSERT_NE(dynamic_cast<Engine::SqlitePreferenceStore*>(store.get()), nullptr);
        store->SetInt("a", 1);
        EXPECT_TRUE(store->Save());
    }
    EXPECT_TRUE(std::filesystem::exists(folder / "prefs.sqlite3"));
    EXPECT_EQ(Preferences::OpenPlayerStore(folder.Path().string())->GetInt("a"), 1);
}

TEST(PreferencesTest, WithoutAUsableDataFolderThePlayerStoreLivesInMemory) {
    Testing::TempDirectory folder;
    // An ordinary file stands where the folder should be, so no database can be created beneath
    // that path.
    const std::filesystem::path inTheWay = folder.Write("file", "");
    Engine::LogCapture logs;

    auto store = Preferences::OpenPlayerStore(inTheWay.string());

    EXPECT_NE(dynamic_cast<Engine::MemoryPreferenceStore*>(store.get()), nullptr);
    // The fallback to memory is not silent: exactly one error has to name the unusable path.
    EXPECT_EQ(logs.Count(Engine::LogLevel::Error, inTheWay.string()), 1u);
}

TEST(PreferencesTest, AnInstalledOpenerGivesThePlayerStoreUntilItIsRemoved) {
    Testing::TempDirectory folder;
    Engine::MemoryPreferenceStore* opened = nullptr;
    // The opener notes the address of the store it hands out, so the test can tell that this very
    // object came back and not another memory store.
    Preferences::SetPlayerStoreOpener([&opened] {
        auto store = std::make_unique<Engine::MemoryPreferenceStore>();
        opened = store.get();
        return store;
    });

    auto store = Preferences::OpenPlayerStore(folder.Path().string());
    // Removed as soon as it has been used, because the opener holds a reference to a local of this
    // test and must not be called after the test returns.
    Preferences::SetPlayerStoreOpener({});

    EXPECT_EQ(store.get(), opened);
    // With an opener installed the folder is not touched. After its removal, the same call gives
    // the SQLite store again.
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.sqlite3"));
    EXPECT_NE(dynamic_cast<Engine::SqlitePreferenceStore*>(Preferences::OpenPlayerStore(folder.Path().string()).get()),
              nullptr);
}

} // namespace
