/*
 * Wraps one SQLite connection, from opening to closing. `Open` leaves either a live handle or a
 * null one with the message saved in `_openError`; `Execute` and `QueryText` each prepare a
 * statement, step it and drop it. `Error` and `FoundDamage` read the connection's latest result,
 * so ask them before another call or `Close` replaces it.
 */
#include "engine/data/SqliteDatabase.h"

#include <cctype>
#include <string>

#include <sqlite3.h>

namespace Engine {

namespace {

/// How long a statement waits for another process's lock before it fails with "busy".
constexpr int BUSY_TIMEOUT_MS = 2000;

/// "file:" and the path with every byte but letters, digits, "/" and "-._~" percent-encoded, so
/// no "?", "#" or "%" in a folder name is taken for part of the URI.
std::string FileUri(const std::filesystem::path& file) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string uri = "file:";
    // Unsigned, because `isalnum` must not get a negative value and the shift below must give an
    // index from 0 to 15.
    for (const unsigned char c : file.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            // High half first: a space, 0x20, becomes "%20".
            uri += HEX[c >> 4];
            uri += HEX[c & 0xf];
        }
    }
    return uri;
}

} // namespace

bool SqliteDatabase::Open(const std::filesystem::path& file, Access access) {
    Close();
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    std::string name = file.string();
    if (access == Access::ReadOnly) {
        flags = SQLITE_OPEN_READONLY;
    } else if (access == Access::ReadFileOnly) {
        flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
        name = FileUri(std::filesystem::absolute(file)) + "?immutable=1";
    }
    const int result = sqlite3_open_v2(name.c_str(), &_database, flags, nullptr);
    if (result != SQLITE_OK) {
        // The message belongs to the connection, so it is copied before `Close` frees it. SQLite
        // leaves the handle null only when it could not allocate one.
        _openError = _database ? sqlite3_errmsg(_database) : "out of memory";
        Close();
        return false;
    }
    sqlite3_extended_result_codes(_database, 1);
    sqlite3_busy_timeout(_database, BUSY_TIMEOUT_MS);
    return true;
}

void SqliteDatabase::Close() {
    // Does nothing on a null handle, so closing twice is harmless. With statements still
    // unfinalised, SQLite puts off the real close until the last one goes.
    sqlite3_close_v2(_database);
    _database = nullptr;
}

bool SqliteDatabase::IsReadOnly() const {
    return sqlite3_db_readonly(_database, "main") == 1;
}

bool SqliteDatabase::Execute(std::string_view sql) {
    SqliteStatement statement = Prepare(sql);
    if (!statement.IsValid()) {
        return false;
    }
    int result = statement.Step();
    while (result == SQLITE_ROW) {
        result = statement.Step();
    }
    return result == SQLITE_DONE;
}

std::string SqliteDatabase::QueryText(std::string_view sql) {
    SqliteStatement statement = Prepare(sql);
    if (!statement.IsValid() || statement.Step() != SQLITE_ROW) {
        return {};
    }
    return std::string(statement.ColumnText(0));
}

std::string SqliteDatabase::Error() const {
    return _database ? sqlite3_errmsg(_database) : _openError;
}

bool SqliteDatabase::FoundDamage() const {
    if (!_database) {
        return false;
    }
    // Extended codes are on, and the low byte holds the primary code: 267 (SQLITE_CORRUPT_VTAB) &
    // 0xff gives 11, SQLITE_CORRUPT.
    const int code = sqlite3_errcode(_database) & 0xff;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

} // namespace Engine
