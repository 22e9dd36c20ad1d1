#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "core/save/save_data.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Korvane::Gushmore {

/// Throws the `StartupError` that tells the player that the saved game cannot be used, and why.
[[noreturn]] void RefuseSaveFile(const std::filesystem::path& file, const std::string& reason);

using SqliteStatement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

/// The SQLite file of the saved game, opened for reading and writing. It runs neither the triggers nor the views that
/// may have come with the file: the game makes neither, and one could run for ever.
class SqliteDatabase final {
 public:
  /// Refuses the file when SQLite cannot open it.
  explicit SqliteDatabase(const std::filesystem::path& file);

  bool Execute(const std::string& sql);
  /// Null when the statement cannot be prepared.
  SqliteStatement Prepare(const std::string& sql);
  /// The first column of the first row, or nothing when there is none.
  std::string Value(const std::string& sql);

  std::string LastError() const;
  sqlite3* Handle() const { return _handle.get(); }
  const std::string& File() const { return _file; }

  [[noreturn]] void Refuse(const std::string& reason) const { RefuseSaveFile(_file, reason); }

 private:
  std::string _file;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _handle;
};

/// The statement that reads every row of the table, columns in the order of `SaveRecord`.
std::string SelectSql(SaveTable table);
std::string ColumnText(sqlite3_stmt* statement, int column);
SaveValue ColumnValue(sqlite3_stmt* statement, int column, SaveTable table);
void Bind(sqlite3_stmt* statement, int index, std::int64_t value);
void Bind(sqlite3_stmt* statement, int index, double value);
/// The text must outlive the statement's next step.
void Bind(sqlite3_stmt* statement, int index, const std::string& value);

}  // namespace Korvane::Gushmore
