#include "engine/data/SqliteDatabase.h"

#include <sqlite3.h>

namespace Engine {

namespace {
/// How long a statement waits for another process's lock before it fails with "busy".
constexpr int BUSY_TIMEOUT_MS = 2000;
} // namespace

bool SqliteDatabase::Open(const std::filesystem::path& file) {
    Close();
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int result = sqlite3_open_v2(file.c_str(), &_database, flags, nullptr);
    if (result != SQLITE_OK) {
        _openError = _database ? sqlite3_errmsg(_database) : "out of memory";
        Close();
        return false;
    }
    sqlite3_extended_result_codes(_database, 1);
    sqlite3_busy_timeout(_database, BUSY_TIMEOUT_MS);
    return true;
}

void SqliteDatabase::Close() {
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

bool SqliteDatabase::WasBusy() const {
    if (!_database) {
        return false;
    }
    const int code = sqlite3_errcode(_database) & 0xff;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

} // namespace Engine
