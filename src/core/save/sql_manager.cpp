/*
 * Turns save commands into SQL and runs each batch as one transaction. The constructor first has
 * `CheckSaveFile` read the rows and prove the file writable, then opens the connection that later
 * writes go through. `Write` passes every command to `Connection::Run`, which tells a command that
 * the database rejects, and which is skipped, from a failure that ends the batch. A batch that
 * fails is rolled back, and its cause is kept for `Failure`.
 */
#include "core/save/sql_manager.h"

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "core/save/save_file_check.h"
#include "core/save/sqlite_database.h"
#include "engine/base/format.h"
#include "engine/base/log.h"

namespace Korvane::Gushmore {
namespace {

// The order of the placeholders is the order in which `Run` binds: name 1, value 2, hash 3.
// Clearing a table has no WHERE and so no parameter at all.
std::string CommandSql(SaveCommand::Kind kind, SaveTable table) {
  if (kind == SaveCommand::Kind::Save) {
    return Format("INSERT OR REPLACE INTO {0} ({1}) VALUES ({2})", TableName(table),
                  HasHash(table) ? "PrefName, Value, Hash" : "PrefName, Value", HasHash(table) ? "?, ?, ?" : "?, ?");
  }
  return Concat("DELETE FROM ", TableName(table), kind == SaveCommand::Kind::Delete ? " WHERE PrefName = ?" : "");
}

WriteFailure::Cause CauseOf(int code) {
  switch (code) {
    case SQLITE_FULL:
      return WriteFailure::Cause::DiskFull;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return WriteFailure::Cause::HeldByAnother;
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return WriteFailure::Cause::ReadOnly;
    case SQLITE_IOERR:
      return WriteFailure::Cause::DiskError;
    default:
      return WriteFailure::Cause::Other;
  }
}

/// Whether the failure lies in the command itself, so that trying again could not help.
bool IsRejection(int code) {
  return code == SQLITE_CONSTRAINT || code == SQLITE_MISMATCH || code == SQLITE_TOOBIG || code == SQLITE_ERROR;
}

}  // namespace

/// The open file with its prepared statements.
class SqlManager::Connection final {
 public:
  explicit Connection(const std::filesystem::path& file) : _database(file) {
    // With FULL, a commit in WAL mode waits until the log has reached the disk, so a batch
    // reported as stored also survives a power cut.
    if (!_database.Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL")) _database.Refuse(LastError());
  }

  bool Execute(const std::string& sql) { return _database.Execute(sql); }

  /// False when the transaction cannot go on.
  bool Run(const SaveCommand& command) {
    const SaveRecord& record = command.record;
    sqlite3_stmt* statement = StatementFor(command.kind, record.table);
    if (statement == nullptr) return false;
    if (command.kind != SaveCommand::Kind::ClearTable) Bind(statement, 1, record.prefName);
    if (command.kind == SaveCommand::Kind::Save) {
      // Picks the `Bind` overload for the type that the value holds. Text is bound without a copy,
      // which works because the record stays in the batch until the step is over.
      std::visit([statement](const auto& value) { Bind(statement, 2, value); }, record.value);
      if (HasHash(record.table)) Bind(statement, 3, record.hash);
    }
    const int code = sqlite3_step(statement);
    // The statement is cached and will be bound again; SQLite refuses to bind one that has been
    // stepped and not reset.
    sqlite3_reset(statement);
    if (code == SQLITE_DONE) return true;
    // Some errors make SQLite roll back the transaction by itself, which turns autocommit on
    // again. The earlier commands of the batch are then gone too, so even a rejection must fail
    // the whole batch.
    if (!IsRejection(code) || sqlite3_get_autocommit(_database.Handle()) != 0) return false;
    Log::Warning("The saved game {0} rejected {1}: {2}", File(), Log::Quoted(record.prefName), LastError());
    return true;
  }

  const std::string& File() const { return _database.File(); }
  std::string LastError() const { return _database.LastError(); }
  WriteFailure LastFailure() const { return {CauseOf(sqlite3_errcode(_database.Handle())), LastError()}; }

 private:
  sqlite3_stmt* StatementFor(SaveCommand::Kind kind, SaveTable table) {
    // A statement that could not be prepared leaves a null entry here, so the next call tries
    // again.
    SqliteStatement& statement = _statements.try_emplace({kind, table}, nullptr, sqlite3_finalize).first->second;
    if (!statement) statement = _database.Prepare(CommandSql(kind, table));
    return statement.get();
  }

  SqliteDatabase _database;
  // Declared after the database so that it is destroyed first: `sqlite3_close` does not close a
  // connection that still has statements.
  std::map<std::pair<SaveCommand::Kind, SaveTable>, SqliteStatement> _statements;
};

SqlManager::SqlManager(const std::filesystem::path& file)
    : _rows(CheckSaveFile(file)), _connection(std::make_unique<Connection>(file)) {}

SqlManager::~SqlManager() = default;

SaveData SqlManager::ReadAll() { return std::exchange(_rows, {}); }

bool SqlManager::Write(const std::vector<SaveCommand>& batch) {
  const bool stored =
      _connection->Execute("BEGIN IMMEDIATE") &&
      std::ranges::all_of(batch, [this](const SaveCommand& command) { return _connection->Run(command); }) &&
      _connection->Execute("COMMIT");
  if (!stored) {
    // Read before the ROLLBACK, whose own result would replace the error.
    _failure = _connection->LastFailure();
    // Warns once for a run of failures; the next success arms the warning again.
    if (!_failing)
      Log::Warning("The saved game {0} cannot be written just now: {1}", _connection->File(), _failure.words);
    _connection->Execute("ROLLBACK");
  }
  _failing = !stored;
  return stored;
}

}  // namespace Korvane::Gushmore
