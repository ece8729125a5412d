// A prepared SQLite statement that finalizes itself, with the bindings and reads of a settings
// row shared by the store's reading and writing sides.
#pragma once

#include "engine/store/SettingsStore.h"

#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Velmo::Engine {

class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, const char* sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    int PrepareResult() const { return _rc; }
    sqlite3_stmt* Get() const { return _stmt; }
    int Step() const;
    // Runs a statement that returns no rows, then makes it ready for new bindings; the step's code.
    int Run() const;

private:
    sqlite3_stmt* _stmt = nullptr;
    int _rc = 0;
};

// "<message> (code <rc>)" for a failure on `db`.
std::string DescribeSqlite(sqlite3* db, int rc);

std::string ColumnBytes(sqlite3_stmt* stmt, int column);
// The value of a settings row, or nullopt when its type and storage do not match.
std::optional<SettingsValue> ReadValue(sqlite3_stmt* stmt, int typeColumn, int valueColumn);
// The bound bytes are not copied: they must outlive the statement's next Run.
int BindKey(sqlite3_stmt* stmt, std::string_view key);
int BindValue(sqlite3_stmt* stmt, int column, const SettingsValue& value);

}  // namespace Velmo::Engine
