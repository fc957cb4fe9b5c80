// An open SQLite database file that closes itself, with the last error in words. Statements come
// from `Prepare`; fixed SQL without values can run through `Execute`.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/data/SqliteStatement.h"

struct sqlite3;

namespace Engine {

class SqliteDatabase {
public:
    SqliteDatabase() = default;
    ~SqliteDatabase() { Close(); }
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    enum class Access {
        /// Reading and writing; the file is created when absent.
        ReadWrite,
        /// Reading only; SQLite may still make its shared-memory file beside the database.
        ReadOnly,
        /// Reading the database file alone, as if nothing could change it: no lock, no log, no
        /// file beside it. What a log holds that was not yet copied back is not seen.
        ReadFileOnly,
    };

    /// Opens `file` as `access` says. False with `Error` set.
    bool Open(const std::filesystem::path& file, Access access = Access::ReadWrite);
    void Close();
    bool IsOpen() const { return _database != nullptr; }
    /// True when SQLite could open the file for reading only.
    bool IsReadOnly() const;

    /// Runs fixed SQL (no values pasted in), ignoring any rows it returns.
    bool Execute(std::string_view sql);
    /// Runs fixed SQL that answers with one text value, such as a pragma; empty on failure.
    std::string QueryText(std::string_view sql);
    SqliteStatement Prepare(std::string_view sql) { return SqliteStatement(_database, sql); }

    /// The message of the most recent failure on this connection.
    std::string Error() const;
    /// True when the most recent failure was SQLite finding that the file is no database or a
    /// damaged one. Other failures (permissions, a full disk, I/O errors, locks) say nothing
    /// about the file's contents.
    bool FoundDamage() const;

private:
    sqlite3* _database = nullptr;
    std::string _openError;
};

} // namespace Engine
