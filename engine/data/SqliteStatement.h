// One prepared SQLite statement that finalises itself. Values only ever enter SQL through the
// Bind calls, never through the statement text.
#pragma once

#include <cstdint>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

class SqliteStatement {
public:
    /// Prepares `sql`; check `IsValid` (the database holds the error).
    SqliteStatement(sqlite3* database, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool IsValid() const { return _statement != nullptr; }

    /// Parameters are numbered from 1, as in "?1". False when the value could not be bound.
    bool Bind(int index, int64_t value);
    bool Bind(int index, double value);
    bool Bind(int index, std::string_view text);

    /// Runs to the next row: SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();
    /// Runs a statement that returns no rows; true when it finished without error.
    bool Run();
    /// Makes the statement ready to run again with new bindings.
    void Reset();

    /// Columns of the current row, numbered from 0.
    int ColumnType(int column) const;
    int64_t ColumnInt(int column) const;
    double ColumnDouble(int column) const;
    std::string_view ColumnText(int column) const;

private:
    sqlite3_stmt* _statement = nullptr;
};

} // namespace Engine
