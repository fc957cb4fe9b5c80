// The game's preference store: an SQLite file read whole at start, with every later change
// written by `Save` in one transaction. A file SQLite finds damaged is moved aside and the store
// starts empty; a sound file that cannot be written (read-only, a full disk, an I/O error) is kept
// as it is, its values are loaded, and the run goes on without saving.
#pragma once

#include <filesystem>
#include <string>

#include "engine/data/CachedPreferenceStore.h"
#include "engine/data/SqliteDatabase.h"

namespace Engine {

class SqlitePreferenceStore final : public CachedPreferenceStore {
public:
    static constexpr const char* FILE_NAME = "prefs.sqlite3";
    /// Inserted between the file name and a timestamp when a damaged file is moved aside.
    static constexpr const char* CORRUPT_SUFFIX = ".corrupt-";

    /// Opens (or creates) `file` and loads every value. Never fails: when the file cannot be
    /// written the store keeps its values in memory only, and says so in one error line.
    explicit SqlitePreferenceStore(std::filesystem::path file);

    /// False when the file cannot be written: saves then fail and changes last one run.
    bool IsPersistent() const { return _database.IsOpen(); }

private:
    enum class LoadResult { Loaded, Damaged, Unwritable };

    void Open();
    /// Reads what a file that cannot be written holds, leaving the file as it is.
    void LoadWithoutSaving(const std::string& reason);
    /// Moves the file that failed to load for `reason` aside and starts a new one in its place.
    void ReplaceDamagedFile(std::string reason);
    /// Opens the file for writing and reads every value; on failure `reason` says why.
    LoadResult TryLoad(std::string& reason);
    /// Journal and sync settings, an integrity check and the table.
    LoadResult PrepareDatabase(std::string& reason);
    /// Damaged when SQLite's last failure proved the file damaged, else unwritable.
    LoadResult Failure(std::string& reason) const;
    bool ReadValues(Values& values, std::string& reason);
    /// Renames the file, and any journal next to it, to a free ".corrupt-<timestamp>" name.
    bool MoveAside(std::filesystem::path& aside, std::string& reason) const;
    void LogUnavailable(const std::string& reason) const;

    bool Persist(const PreferenceChanges& changes) override;
    bool WriteChanges(const PreferenceChanges& changes);

    std::filesystem::path _file;
    SqliteDatabase _database;
};

} // namespace Engine
