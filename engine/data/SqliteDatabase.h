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

    /// Opens `file` for reading and writing, creating it when absent. False with `Error` set.
    bool Open(const std::filesystem::path& file);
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
    /// True when the most recent failure was another connection holding a lock.
    bool WasBusy() const;

private:
    sqlite3* _database = nullptr;
    std::string _openError;
};

} // namespace Engine
