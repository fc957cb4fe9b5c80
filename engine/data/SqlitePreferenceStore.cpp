#include "engine/data/SqlitePreferenceStore.h"

#include <chrono>
#include <ctime>
#include <limits>
#include <system_error>

#include <sqlite3.h>

#include "engine/core/Format.h"
#include "engine/core/Logger.h"

namespace Engine {

namespace {

constexpr const char* LOG_PREFIX = "[Preferences]: ";
/// Files SQLite may keep next to the database; they belong to it and move with it.
constexpr const char* SIDECAR_SUFFIXES[] = {"-wal", "-shm", "-journal"};

constexpr const char* CREATE_TABLE = "CREATE TABLE IF NOT EXISTS preferences ("
                                     "key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
constexpr const char* SELECT_ALL = "SELECT key, value FROM preferences";
constexpr const char* UPSERT = "INSERT OR REPLACE INTO preferences (key, value) VALUES (?1, ?2)";
constexpr const char* DELETE_ONE = "DELETE FROM preferences WHERE key = ?1";
constexpr const char* DELETE_ALL = "DELETE FROM preferences";

/// UTC time as "YYYYMMDD-HHMMSS", for the names of moved-aside files.
std::string FileTimestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

/// The value column holds whichever SQLite type was bound. SQLite stores a NaN double as NULL, so
/// NULL reads back as a NaN float. Anything else (a blob, an integer beyond 32 bits) is foreign
/// and gives false.
bool ReadValue(const SqliteStatement& row, PreferenceValue& value) {
    switch (row.ColumnType(1)) {
    case SQLITE_INTEGER: {
        const int64_t number = row.ColumnInt(1);
        if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) {
            return false;
        }
        value = static_cast<int32_t>(number);
        return true;
    }
    case SQLITE_FLOAT:
        value = static_cast<float>(row.ColumnDouble(1));
        return true;
    case SQLITE_NULL:
        value = std::numeric_limits<float>::quiet_NaN();
        return true;
    case SQLITE_TEXT:
        value = std::string(row.ColumnText(1));
        return true;
    default:
        return false;
    }
}

bool BindValue(SqliteStatement& statement, int index, const PreferenceValue& value) {
    return std::visit(
        [&](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, int32_t>) {
                return statement.Bind(index, static_cast<int64_t>(held));
            } else if constexpr (std::is_same_v<T, float>) {
                return statement.Bind(index, static_cast<double>(held));
            } else {
                return statement.Bind(index, std::string_view(held));
            }
        },
        value);
}

} // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file) : _file(std::move(file)) {
    Open();
}

void SqlitePreferenceStore::Open() {
    std::string reason;
    const LoadResult result = TryLoad(reason);
    if (result == LoadResult::Loaded) {
        return;
    }
    _database.Close();
    if (result == LoadResult::Damaged) {
        ReplaceDamagedFile(reason);
    } else {
        LoadWithoutSaving(reason);
    }
}

void SqlitePreferenceStore::LoadWithoutSaving(const std::string& reason) {
    Values values;
    std::string readReason;
    // A read-only connection still needs the shared-memory file beside a logged database, which a
    // full disk may not allow; then the database file alone is read, without what its log adds.
    bool read = false;
    for (const auto access : {SqliteDatabase::Access::ReadOnly, SqliteDatabase::Access::ReadFileOnly}) {
        values.clear();
        read = _database.Open(_file, access) && ReadValues(values, readReason);
        // Nothing is ever written through this connection; the values now live in memory.
        _database.Close();
        if (read) {
            break;
        }
    }
    if (!read) {
        LogUnavailable(reason);
        return;
    }
    const size_t count = values.size();
    ReplaceValues(std::move(values));
    Logger::Error(Format("{0}cannot write {1} ({2}); loaded its {3} preferences, and nothing is saved this session",
                         LOG_PREFIX, _file.string(), reason, count));
}

void SqlitePreferenceStore::ReplaceDamagedFile(std::string reason) {
    std::filesystem::path aside;
    std::string moveReason;
    if (!MoveAside(aside, moveReason)) {
        Logger::Error(Format("{0}{1} is damaged ({2}) and could not be moved to {3} ({4}); "
                             "preferences are not saved this session",
                             LOG_PREFIX, _file.string(), reason, aside.string(), moveReason));
        return;
    }
    Logger::Error(Format("{0}{1} is damaged ({2}); moved it to {3} and started with empty preferences", LOG_PREFIX,
                         _file.string(), reason, aside.string()));
    if (TryLoad(reason) != LoadResult::Loaded) {
        _database.Close();
        LogUnavailable(reason);
    }
}

SqlitePreferenceStore::LoadResult SqlitePreferenceStore::TryLoad(std::string& reason) {
    reason.clear();
    if (!_database.Open(_file)) {
        return Failure(reason);
    }
    if (const LoadResult prepared = PrepareDatabase(reason); prepared != LoadResult::Loaded) {
        return prepared;
    }
    Values values;
    if (!ReadValues(values, reason)) {
        return Failure(reason);
    }
    ReplaceValues(std::move(values));
    return LoadResult::Loaded;
}

SqlitePreferenceStore::LoadResult SqlitePreferenceStore::Failure(std::string& reason) const {
    if (reason.empty()) {
        reason = _database.Error();
    }
    return _database.FoundDamage() ? LoadResult::Damaged : LoadResult::Unwritable;
}

SqlitePreferenceStore::LoadResult SqlitePreferenceStore::PrepareDatabase(std::string& reason) {
    if (_database.IsReadOnly()) {
        reason = "the file is read-only";
        return LoadResult::Unwritable;
    }
    // Write-ahead log with a full sync at every commit. A transaction counts only once its commit
    // record is in the log; when the file is next opened, a log cut short by a killed process is
    // read up to its last whole commit, and the database file itself changes only by copying
    // committed pages back, a copy that is simply redone if it was interrupted. So every key holds
    // its old or its new value. FULL syncs the log before Save returns: a completed Save survives
    // even a power cut.
    // Where the file system cannot share memory for a WAL, SQLite keeps its rollback journal;
    // that journal needs EXTRA (a sync of the folder after the journal is deleted) to be as
    // durable.
    const std::string mode = _database.QueryText("PRAGMA journal_mode = WAL");
    if (mode.empty()) {
        return Failure(reason);
    }
    const char* synchronous = mode == "wal" ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = EXTRA";
    if (!_database.Execute(synchronous)) {
        return Failure(reason);
    }
    // A cut-off or overwritten file often still opens; the check reads every page. Its findings
    // prove damage; a check that could not run proves nothing.
    const std::string check = _database.QueryText("PRAGMA quick_check");
    if (check.empty()) {
        return Failure(reason);
    }
    if (check != "ok") {
        reason = "integrity check: " + check;
        return LoadResult::Damaged;
    }
    return _database.Execute(CREATE_TABLE) ? LoadResult::Loaded : Failure(reason);
}

bool SqlitePreferenceStore::ReadValues(Values& values, std::string& reason) {
    SqliteStatement select = _database.Prepare(SELECT_ALL);
    if (!select.IsValid()) {
        return false;
    }
    int result = select.Step();
    for (; result == SQLITE_ROW; result = select.Step()) {
        const std::string key(select.ColumnText(0));
        PreferenceValue value;
        if (ReadValue(select, value)) {
            values.insert_or_assign(key, std::move(value));
        } else {
            Logger::Warning(Format("{0}{1}: ignored key \"{2}\", whose value is of no kind a preference has",
                                   LOG_PREFIX, _file.string(), key));
        }
    }
    if (result != SQLITE_DONE) {
        reason = _database.Error();
        return false;
    }
    return true;
}

bool SqlitePreferenceStore::MoveAside(std::filesystem::path& aside, std::string& reason) const {
    const std::string stem = std::string(CORRUPT_SUFFIX) + FileTimestamp();
    std::error_code error;
    aside = WithSuffix(_file, stem);
    for (int attempt = 2; std::filesystem::exists(aside, error); ++attempt) {
        aside = WithSuffix(_file, stem + "-" + std::to_string(attempt));
    }
    std::filesystem::rename(_file, aside, error);
    if (error) {
        reason = error.message();
        return false;
    }
    // A log or journal left next to the file would be replayed into the new, empty database.
    for (const char* suffix : SIDECAR_SUFFIXES) {
        const std::filesystem::path sidecar = WithSuffix(_file, suffix);
        if (std::filesystem::exists(sidecar, error)) {
            std::filesystem::rename(sidecar, WithSuffix(aside, suffix), error);
            if (error) {
                std::filesystem::remove(sidecar, error);
            }
        }
    }
    return true;
}

void SqlitePreferenceStore::LogUnavailable(const std::string& reason) const {
    Logger::Error(
        Format("{0}cannot use {1} ({2}); preferences are not saved this session", LOG_PREFIX, _file.string(), reason));
}

bool SqlitePreferenceStore::Persist(const PreferenceChanges& changes) {
    if (!_database.IsOpen()) {
        return false;
    }
    // IMMEDIATE takes the write lock up front, so a busy database fails here and not halfway.
    if (_database.Execute("BEGIN IMMEDIATE") && WriteChanges(changes) && _database.Execute("COMMIT")) {
        return true;
    }
    Logger::Error(Format("{0}could not save to {1} ({2}); the changes are kept for the next save", LOG_PREFIX,
                         _file.string(), _database.Error()));
    _database.Execute("ROLLBACK");
    return false;
}

bool SqlitePreferenceStore::WriteChanges(const PreferenceChanges& changes) {
    if (changes.deleteAll && !_database.Execute(DELETE_ALL)) {
        return false;
    }
    SqliteStatement upsert = _database.Prepare(UPSERT);
    SqliteStatement erase = _database.Prepare(DELETE_ONE);
    if (!upsert.IsValid() || !erase.IsValid()) {
        return false;
    }
    for (const auto& [key, value] : changes.keys) {
        SqliteStatement& statement = value ? upsert : erase;
        if (!statement.Bind(1, std::string_view(key)) || (value && !BindValue(statement, 2, *value)) ||
            !statement.Run()) {
            return false;
        }
    }
    return true;
}

} // namespace Engine
