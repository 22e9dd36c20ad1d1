/*
 * Wraps the SQLite calls that the save code needs: opening the file, running and preparing SQL,
 * and moving values between columns, parameters and `SaveValue`. Handles and statements are
 * released by the deleter in their smart pointer. A file that cannot be opened is refused with an
 * exception; later failures come back as false, null or empty text, and `LastError` must be read
 * before another call replaces it.
 */
#include "core/save/sqlite_database.h"

#include <sqlite3.h>

#include "engine/base/errors.h"
#include "engine/base/format.h"

namespace Korvane::Gushmore {
namespace {

constexpr int kBusyMilliseconds = 500;

const char* Columns(SaveTable table) { return HasHash(table) ? "PrefName, Value, Hash" : "PrefName, Value"; }

}  // namespace

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file)
    : _file(file.string()), _handle(nullptr, sqlite3_close) {
  sqlite3* handle = nullptr;
  const int code = sqlite3_open(_file.c_str(), &handle);
  // SQLite usually gives a handle even when opening fails. Owning it before the check lets
  // `LastError` read the reason and still gets it closed when `Refuse` throws.
  _handle.reset(handle);
  if (code != SQLITE_OK) Refuse(LastError());
  // A statement that meets a lock keeps trying for up to this long before it reports SQLITE_BUSY.
  sqlite3_busy_timeout(handle, kBusyMilliseconds);
  sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
  sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
}

bool SqliteDatabase::Execute(const std::string& sql) {
  return sqlite3_exec(_handle.get(), sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

SqliteStatement SqliteDatabase::Prepare(const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  // Compiles the first statement of the text and ignores the rest, whereas `Execute` runs all that
  // are separated by semicolons.
  sqlite3_prepare_v2(_handle.get(), sql.c_str(), -1, &statement, nullptr);
  return {statement, sqlite3_finalize};
}

std::string SqliteDatabase::Value(const std::string& sql) {
  const SqliteStatement query = Prepare(sql);
  // Empty text can mean no row, a NULL, an empty value or a failed query; the caller cannot tell
  // which.
  return query && sqlite3_step(query.get()) == SQLITE_ROW ? ColumnText(query.get(), 0) : std::string();
}

std::string SqliteDatabase::LastError() const { return sqlite3_errmsg(_handle.get()); }

void RefuseSaveFile(const std::filesystem::path& file, const std::string& reason) {
  throw StartupError(
      Format("The saved game {0} cannot be opened: {1}. The file has not been replaced.", file.string(), reason));
}

std::string SelectSql(SaveTable table) { return Format("SELECT {0} FROM {1}", Columns(table), TableName(table)); }

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  // The length is asked after the text, because fetching the text may convert the value and change
  // its size. Taking it from SQLite also keeps zero bytes inside the text.
  return text != nullptr ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

SaveValue ColumnValue(sqlite3_stmt* statement, int column, SaveTable table) {
  // The table decides the type, not what the row holds: SQLite converts, so the text "12" in a
  // table of integers reads as 12.
  if (table == SaveTable::HashedString) return ColumnText(statement, column);
  if (table == SaveTable::HashedDouble) return sqlite3_column_double(statement, column);
  return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
}

void Bind(sqlite3_stmt* statement, int index, std::int64_t value) { sqlite3_bind_int64(statement, index, value); }
void Bind(sqlite3_stmt* statement, int index, double value) { sqlite3_bind_double(statement, index, value); }
void Bind(sqlite3_stmt* statement, int index, const std::string& value) {
  sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace Korvane::Gushmore
