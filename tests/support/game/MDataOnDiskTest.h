// A test fixture on the player's data manager over a store on disk: a headless engine, a fresh
// SQLite store in a folder of its own made the current store, and MData enabled on it. A second
// store on the same file shows what has reached the disk, as a later run or a killed process
// would find it.
#pragma once

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/data/SqlitePreferenceStore.h"

#include "game/app_managers/MData.h"

#include "tests/support/EngineHost.h"
#include "tests/support/TempDirectory.h"

namespace Testing {

class MDataOnDiskTest : public ::testing::Test {
protected:
    void SetUp() override;
    /// The store's file.
    std::filesystem::path File() const { return folder / Engine::SqlitePreferenceStore::FILE_NAME; }
    /// Another reader of the file, opened now: it sees only what has been written to disk.
    Engine::SqlitePreferenceStore OnDisk() const { return Engine::SqlitePreferenceStore(File()); }

    TempDirectory folder;
    EngineHost host;
    Quillmoor::AppManagers::MData* data = nullptr;
};

} // namespace Testing
