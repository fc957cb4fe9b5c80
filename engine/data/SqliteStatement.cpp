#include "engine/data/SqliteStatement.h"

#include <sqlite3.h>

namespace Engine {

SqliteStatement::SqliteStatement(sqlite3* database, std::string_view sql) {
    if (sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()), &_statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(_statement);
        _statement = nullptr;
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(_statement);
}

bool SqliteStatement::Bind(int index, int64_t value) {
    return sqlite3_bind_int64(_statement, index, value) == SQLITE_OK;
}

bool SqliteStatement::Bind(int index, double value) {
    return sqlite3_bind_double(_statement, index, value) == SQLITE_OK;
}

bool SqliteStatement::Bind(int index, std::string_view text) {
    // A null pointer would bind SQL NULL, so empty text gets a real (empty) buffer. SQLITE_TRANSIENT
    // makes SQLite copy the text: the caller's buffer may go away before Step.
    const char* data = text.empty() ? "" : text.data();
    return sqlite3_bind_text64(_statement, index, data, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) == SQLITE_OK;
}

int SqliteStatement::Step() {
    return sqlite3_step(_statement);
}

bool SqliteStatement::Run() {
    const int result = Step();
    Reset();
    return result == SQLITE_DONE;
}

void SqliteStatement::Reset() {
    sqlite3_reset(_statement);
    sqlite3_clear_bindings(_statement);
}

int SqliteStatement::ColumnType(int column) const {
    return sqlite3_column_type(_statement, column);
}

int64_t SqliteStatement::ColumnInt(int column) const {
    return sqlite3_column_int64(_statement, column);
}

double SqliteStatement::ColumnDouble(int column) const {
    return sqlite3_column_double(_statement, column);
}

std::string_view SqliteStatement::ColumnText(int column) const {
    // Ask for the text before its length: the length is of the text form.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    return text ? std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(_statement, column)))
                : std::string_view();
}

} // namespace Engine
