// The player's data manager against the store: the first launch writes all nine keys with their
// defaults, only progress and the tutorial save at once, the level indicator and the difficulty
// never reach the store, and a reset followed by a restart starts over.
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/data/SqlitePreferenceStore.h"

#include "framework/core/managers/Managers.h"

#include "game/app_managers/MData.h"

#include "tests/support/EngineHost.h"
#include "tests/support/MemoryPreferences.h"
#include "tests/support/TempDirectory.h"

namespace {

using Quillmoor::AppManagers::MData;

/// The keys of the player's saved game, in binding order.
const char* const STORED_KEYS[] = {"SoundEnabled", "VibrationEnabled", "Level",      "Money",      "TutorialCompleted",
                                   "GamesPlayed",  "RoundsPlayed",     "WinsInARow", "LosesInARow"};

// Adds the data manager and expects it to be registered without a step. Values meant to be loaded
// must be in the store before this call, because the bindings read them as the component is
// enabled.
MData* SpawnData() {
    auto* data = Engine::SceneObject::Create("MData")->AddComponent<MData>();
    EXPECT_EQ(Bramblekit::Core::ManagersCore::Managers::Resolve<MData>(), data)
        << "registered as soon as it is enabled";
    return data;
}

// Runs against a store in memory, whose contents and number of saves can be read directly.
class MDataTest : public ::testing::Test {
protected:
    ::Testing::EngineHost host;
    // A reference to the store that UseMemoryPreferences puts in place. It is declared after the
    // host, so the runtime exists before the store is exchanged.
    Engine::MemoryPreferenceStore& store = ::Testing::UseMemoryPreferences();
};

TEST_F(MDataTest, AFirstLaunchStartsFromTheDefaultsAndStoresAllNineKeys) {
    MData* data = SpawnData();
    EXPECT_TRUE(data->SoundEnabled.Value());
    EXPECT_TRUE(data->VibrationEnabled.Value());
    EXPECT_EQ(data->Level.Value(), 0);
    EXPECT_EQ(data->Money.Value(), 0);
    EXPECT_FALSE(data->TutorialCompleted.Value());
    EXPECT_EQ(data->GamesPlayed.Value(), 0);
    EXPECT_EQ(data->RoundsPlayed.Value(), 0);
    EXPECT_EQ(data->WinsInARow.Value(), 0);
    EXPECT_EQ(data->LosesInARow.Value(), 0);
    EXPECT_EQ(data->LevelIndicator.Value(), 0);
    EXPECT_EQ(data->CurrentDifficulty.Value(), 0);

    // Counting all values as well as checking the nine keys shows that nothing else was written.
    EXPECT_EQ(store.AllValues().size(), std::size(STORED_KEYS));
    for (const char* key : STORED_KEYS) {
        // The two switches start on and are stored as 1; the other seven keys start at 0. The
        // fallback of -1 tells a missing key from a stored 0.
        const bool on = std::string(key) == "SoundEnabled" || std::string(key) == "VibrationEnabled";
        EXPECT_EQ(store.GetInt(key, -1), on ? 1 : 0) << key;
    }
    EXPECT_EQ(store.SaveCount(), 2) << "the Level and TutorialCompleted bindings each saved once";
}

TEST_F(MDataTest, StoredValuesAreLoadedAndTheLevelIndicatorStartsAtTheLevel) {
    // Matched to STORED_KEYS by position: 0 is the sound, 2 the vibration, 12 the level, 340 the
    // money. The two arrays must keep the same length and order.
    const int32_t stored[] = {0, 2, 12, 340, -3, 27, 25, 4, 1};
    for (size_t i = 0; i < std::size(STORED_KEYS); ++i) {
        store.SetInt(STORED_KEYS[i], stored[i]);
    }
    MData* data = SpawnData();
    EXPECT_FALSE(data->SoundEnabled.Value());
    EXPECT_TRUE(data->VibrationEnabled.Value()) << "2 reads as true";
    EXPECT_EQ(data->Level.Value(), 12);
    EXPECT_EQ(data->Money.Value(), 340);
    EXPECT_TRUE(data->TutorialCompleted.Value()) << "-3 reads as true";
    EXPECT_EQ(data->GamesPlayed.Value(), 27);
    EXPECT_EQ(data->RoundsPlayed.Value(), 25);
    EXPECT_EQ(data->WinsInARow.Value(), 4);
    EXPECT_EQ(data->LosesInARow.Value(), 1);
    // The indicator has no key of its own; it takes its start from the level that was just loaded.
    EXPECT_EQ(data->LevelIndicator.Value(), 12);
}

TEST_F(MDataTest, OnlyChangesOfLevelAndTutorialCompletedSaveTheStore) {
    MData* data = SpawnData();
    // Every new value differs from the one the manager starts with, so each case is a real change.
    // The cases run in turn on the same manager, each with its own key.
    const struct {
        const char* key;
        std::function<void()> change;
        int32_t stored;
        bool saves;
    } cases[] = {
        {"SoundEnabled", [&] { data->SoundEnabled.SetValue(false); }, 0, false},
        {"VibrationEnabled", [&] { data->VibrationEnabled.SetValue(false); }, 0, false},
        {"Level", [&] { data->Level.SetValue(1); }, 1, true},
        {"Money", [&] { data->Money.SetValue(50); }, 50, false},
        {"TutorialCompleted", [&] { data->TutorialCompleted.SetValue(true); }, 1, true},
        {"GamesPlayed", [&] { data->GamesPlayed.SetValue(1); }, 1, false},
        {"RoundsPlayed", [&] { data->RoundsPlayed.SetValue(1); }, 1, false},
        {"WinsInARow", [&] { data->WinsInARow.SetValue(1); }, 1, false},
        {"LosesInARow", [&] { data->LosesInARow.SetValue(2); }, 2, false},
    };
    for (const auto& c : cases) {
        // Starting the manager has already saved twice, so the difference is measured and not the
        // total.
        const int savesBefore = store.SaveCount();
        c.change();
        // A written value and a saved store are two things: each change reaches the store at once,
        // but just two of the nine keys also save it.
        EXPECT_EQ(store.GetInt(c.key, -1), c.stored) << c.key << " is written at once";
        EXPECT_EQ(store.SaveCount() - savesBefore, c.saves ? 1 : 0) << c.key;
    }
}

TEST_F(MDataTest, TheLevelIndicatorAndTheDifficultyAreNeverWritten) {
    MData* data = SpawnData();
    const int savesBefore = store.SaveCount();
    data->LevelIndicator.SetValue(5);
    data->CurrentDifficulty.SetValue(3);
    // The number of values is still nine after both changes, so they were not stored under some
    // other name either.
    EXPECT_EQ(store.AllValues().size(), std::size(STORED_KEYS));
    EXPECT_FALSE(store.HasKey("LevelIndicator"));
    EXPECT_FALSE(store.HasKey("CurrentDifficulty"));
    EXPECT_EQ(store.SaveCount(), savesBefore);
}

/// Runs of the game against one store on disk, each in a fresh runtime, as after a restart.
class MDataRestartTest : public ::testing::Test {
protected:
    /// Starts a run: a new runtime with the store on disk and the data manager enabled.
    MData* Launch() {
        // The old runtime must be gone before the new one is built. Assigning directly would build
        // the new one first and destroy the old one afterwards, while the new one is already in
        // use.
        host.reset();
        host = std::make_unique<::Testing::EngineHost>();
        // Opens the same file at each launch, which is how values pass from one run to the next.
        // The store is set before the manager is added, since the manager reads it on enabling.
        Engine::Preferences::SetCurrent(std::make_unique<Engine::SqlitePreferenceStore>(folder / "prefs.sqlite3"));
        // The pointer is good for this run only; the next launch destroys the runtime it belongs
        // to, so tests take the new one.
        return SpawnData();
    }
    /// Ends the run the way the application does: quit, then save the store.
    void Quit() {
        // Changes such as money do not save by themselves, so they reach the next run through this
        // final save.
        host->Quit();
        ASSERT_TRUE(Engine::Preferences::Current().Save());
    }

    ::Testing::TempDirectory folder;
    // Declared after the folder and so destroyed before it: the directory outlives the runtime
    // that worked in it.
    std::unique_ptr<::Testing::EngineHost> host;
};

TEST_F(MDataRestartTest, AfterARestartTheIndicatorFollowsTheLevelAndTheDifficultyIsZero) {
    MData* data = Launch();
    data->Level.SetValue(4);
    data->Money.SetValue(120);
    // Both values differ from what the next run must show, 4 and 0; if either had been stored, it
    // would turn up there.
    data->LevelIndicator.SetValue(3);
    data->CurrentDifficulty.SetValue(6);
    Quit();

    data = Launch();
    EXPECT_EQ(data->Level.Value(), 4);
    EXPECT_EQ(data->Money.Value(), 120);
    EXPECT_EQ(data->LevelIndicator.Value(), 4);
    EXPECT_EQ(data->CurrentDifficulty.Value(), 0);
    EXPECT_FALSE(Engine::Preferences::Current().HasKey("LevelIndicator"));
    EXPECT_FALSE(Engine::Preferences::Current().HasKey("CurrentDifficulty"));
}

TEST_F(MDataRestartTest, ResettingTheDataThenRestartingGivesTheFirstLaunchState) {
    // The values are moved away from their defaults, so that finding defaults after the restart
    // proves the reset and not an untouched store.
    MData* data = Launch();
    data->SoundEnabled.SetValue(false);
    data->Level.SetValue(9);
    data->Money.SetValue(700);
    data->TutorialCompleted.SetValue(true);
    data->WinsInARow.SetValue(3);
    // A key the manager does not know: the reset must clear the whole store, not just the keys it
    // binds.
    Engine::Preferences::Current().SetString("left by an older version", "x");
    data->ResetData();
    // The quit and its save come after the reset, so this also shows that ending the run does not
    // write the old values back.
    Quit();

    data = Launch();
    EXPECT_TRUE(data->SoundEnabled.Value());
    EXPECT_EQ(data->Level.Value(), 0);
    EXPECT_EQ(data->Money.Value(), 0);
    EXPECT_FALSE(data->TutorialCompleted.Value());
    EXPECT_EQ(data->WinsInARow.Value(), 0);
    EXPECT_EQ(data->LevelIndicator.Value(), 0);
    EXPECT_FALSE(Engine::Preferences::Current().HasKey("left by an older version"));
}

} // namespace
