/*
 * Owns one prepared SQLite statement from preparation to finalization and converts between a
 * settings row and a SettingsValue. The row's type number selects the reading: 0 an int, 1 a
 * float, 2 a string of bytes. ReadValue also checks the column's storage class, so a row whose two
 * columns disagree yields nothing rather than a converted value.
 */
#include "engine/store/SqliteStatement.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace Velmo::Engine {

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) {
    // On failure _stmt stays null and only _rc tells, so PrepareResult has to be checked before
    // the statement is used.
    _rc = sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr);
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(_stmt);
}

int SqliteStatement::Step() const {
    return sqlite3_step(_stmt);
}

int SqliteStatement::Run() const {
    // The step's code is kept because callers test for SQLITE_DONE, while a reset after a
    // successful step returns SQLITE_OK. Clearing the bindings drops the pointers to the caller's
    // bytes.
    const int rc = sqlite3_step(_stmt);
    sqlite3_reset(_stmt);
    sqlite3_clear_bindings(_stmt);
    return rc;
}

std::string DescribeSqlite(sqlite3* db, int rc) {
    return fmt::format("{} (code {})", sqlite3_errmsg(db), rc);
}

std::string ColumnBytes(sqlite3_stmt* stmt, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, column));
    const int size = sqlite3_column_bytes(stmt, column);
    // SQLite gives a null pointer for a zero-length blob as well as for NULL; both become an empty
    // string.
    return bytes ? std::string(bytes, static_cast<std::size_t>(size)) : std::string();
}

std::optional<SettingsValue> ReadValue(sqlite3_stmt* stmt, int typeColumn, int valueColumn) {
    const int storage = sqlite3_column_type(stmt, valueColumn);
    switch (sqlite3_column_int(stmt, typeColumn)) {
        case 0:
            if (storage != SQLITE_INTEGER) return std::nullopt;
            return SettingsValue(sqlite3_column_int(stmt, valueColumn));
        case 1:
            if (storage != SQLITE_FLOAT) return std::nullopt;
            return SettingsValue(static_cast<float>(sqlite3_column_double(stmt, valueColumn)));
        case 2:
            if (storage != SQLITE_BLOB && storage != SQLITE_TEXT) return std::nullopt;
            return SettingsValue(ColumnBytes(stmt, valueColumn));
        default:
            return std::nullopt;
    }
}

int BindKey(sqlite3_stmt* stmt, std::string_view key) {
    return sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

int BindValue(sqlite3_stmt* stmt, int column, const SettingsValue& value) {
    if (const auto* i = std::get_if<int>(&value)) return sqlite3_bind_int(stmt, column, *i);
    if (const auto* f = std::get_if<float>(&value)) return sqlite3_bind_double(stmt, column, *f);
    const auto& text = std::get<std::string>(value);
    // A blob keeps its bytes whatever the column's affinity, embedded zeros included.
    return sqlite3_bind_blob(stmt, column, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

}  // namespace Velmo::Engine
