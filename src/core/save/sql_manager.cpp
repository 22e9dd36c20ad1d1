#include "core/save/sql_manager.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/errors.h"
#include "engine/base/format.h"
#include "engine/base/log.h"

namespace Korvane::Gushmore {
namespace {

constexpr int kBusyMilliseconds = 500;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

const char* ColumnType(SaveTable table) {
  if (table == SaveTable::HashedString) return "TEXT";
  return table == SaveTable::HashedDouble ? "REAL" : "INTEGER";
}

const char* Columns(SaveTable table) { return HasHash(table) ? "PrefName, Value, Hash" : "PrefName, Value"; }

std::string SelectSql(SaveTable table) { return Format("SELECT {0} FROM {1}", Columns(table), TableName(table)); }

std::string CommandSql(SaveCommand::Kind kind, SaveTable table) {
  if (kind == SaveCommand::Kind::Save) {
    return Format("INSERT OR REPLACE INTO {0} ({1}) VALUES ({2})", TableName(table), Columns(table),
                  HasHash(table) ? "?, ?, ?" : "?, ?");
  }
  return Concat("DELETE FROM ", TableName(table), kind == SaveCommand::Kind::Delete ? " WHERE PrefName = ?" : "");
}

void Bind(sqlite3_stmt* statement, int index, std::int64_t value) { sqlite3_bind_int64(statement, index, value); }
void Bind(sqlite3_stmt* statement, int index, double value) { sqlite3_bind_double(statement, index, value); }
void Bind(sqlite3_stmt* statement, int index, const std::string& value) {
  sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text != nullptr ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

SaveValue ColumnValue(sqlite3_stmt* statement, int column, SaveTable table) {
  if (table == SaveTable::HashedString) return ColumnText(statement, column);
  if (table == SaveTable::HashedDouble) return sqlite3_column_double(statement, column);
  return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
}

/// The most findings that the check lists; past them it stops, so that a longer list may hide more damage.
constexpr int kMostFindings = 100;

/// Whether a finding of the integrity check concerns an index alone.
bool IsIndexFinding(std::string_view finding) {
  if (finding.find('\n') != std::string_view::npos) return false;
  return finding.starts_with("wrong # of entries in index ") || finding.starts_with("non-unique entry in index ");
}

/// A row that an index lacks, as the integrity check names it: by its place in the table, counted from 1.
struct MissingRow {
  std::int64_t place = 0;
  std::string index;
};

std::optional<MissingRow> MissingRowOf(std::string_view finding) {
  constexpr std::string_view kRow = "row ";
  constexpr std::string_view kMissing = " missing from index ";
  const std::size_t missing = finding.find(kMissing);
  if (!finding.starts_with(kRow) || missing == std::string_view::npos) return std::nullopt;
  if (finding.find('\n') != std::string_view::npos) return std::nullopt;
  const std::string_view number = finding.substr(kRow.size(), missing - kRow.size());
  MissingRow row{.index = std::string(finding.substr(missing + kMissing.size()))};
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), row.place);
  if (error != std::errc{} || end != number.data() + number.size()) return std::nullopt;
  return row;
}

/// Whether the failure lies in the command itself, so that trying again could not help.
bool IsRejection(int code) {
  return code == SQLITE_CONSTRAINT || code == SQLITE_MISMATCH || code == SQLITE_TOOBIG || code == SQLITE_ERROR;
}

}  // namespace

/// The open file with its prepared statements.
class SqlManager::Connection final {
 public:
  explicit Connection(const std::filesystem::path& file) : _file(file.string()) {
    sqlite3* handle = nullptr;
    const int code = sqlite3_open(_file.c_str(), &handle);
    _handle.reset(handle);
    if (code != SQLITE_OK) Refuse(LastError());
    if (sqlite3_db_readonly(handle, "main") == 1) Refuse("the file is read-only");
    sqlite3_busy_timeout(handle, kBusyMilliseconds);
    // The game makes neither, and one that came with the file could run for ever.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);

    // Checked, and mended where only its indexes are damaged, before anything else is written, so that a file that is
    // refused stays as it was found.
    CheckIntegrity();
    CheckTables();
    std::string setup = "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; BEGIN;";
    for (const SaveTable table : kSaveTables) {
      setup += Format("CREATE TABLE IF NOT EXISTS {0} (PrefName TEXT PRIMARY KEY NOT NULL, Value {1}{2});",
                      TableName(table), ColumnType(table), HasHash(table) ? ", Hash TEXT" : "");
    }
    if (!Execute(setup + "COMMIT")) Refuse(LastError());
  }

  void ReadTable(SaveTable table, SaveData& data) {
    const Statement query = Prepare(SelectSql(table));
    if (!query) Refuse(LastError());
    sqlite3_stmt* row = query.get();
    int code = SQLITE_OK;
    while ((code = sqlite3_step(row)) == SQLITE_ROW) {
      data.push_back({table, ColumnText(row, 0), ColumnValue(row, 1, table), HasHash(table) ? ColumnText(row, 2) : ""});
    }
    if (code != SQLITE_DONE) Refuse(LastError());
  }

  bool Execute(const std::string& sql) {
    return sqlite3_exec(_handle.get(), sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  }

  /// False when the transaction cannot go on.
  bool Run(const SaveCommand& command) {
    const SaveRecord& record = command.record;
    sqlite3_stmt* statement = StatementFor(command.kind, record.table);
    if (statement == nullptr) return false;
    if (command.kind != SaveCommand::Kind::ClearTable) Bind(statement, 1, record.prefName);
    if (command.kind == SaveCommand::Kind::Save) {
      std::visit([statement](const auto& value) { Bind(statement, 2, value); }, record.value);
      if (HasHash(record.table)) Bind(statement, 3, record.hash);
    }
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (code == SQLITE_DONE) return true;
    if (!IsRejection(code) || sqlite3_get_autocommit(_handle.get()) != 0) return false;
    Log::Warning("The saved game {0} rejected \"{1}\": {2}", _file, record.prefName, LastError());
    return true;
  }

  const std::string& File() const { return _file; }
  std::string LastError() const { return sqlite3_errmsg(_handle.get()); }

 private:
  [[noreturn]] void Refuse(const std::string& reason) const {
    throw StartupError(
        Format("The saved game {0} cannot be opened: {1}. The file has not been replaced.", _file, reason));
  }

  /// Damage that lies only in indexes is mended from the tables, which still hold every row; any other is refused.
  void CheckIntegrity() {
    const std::optional<std::vector<std::string>> findings = Findings();
    if (!findings) Refuse(LastError());
    if (findings->empty()) return;
    const auto mendable = [this](const std::string& finding) {
      const std::optional<MissingRow> missing = MissingRowOf(finding);
      return missing ? KeepsItsKey(*missing) : IsIndexFinding(finding);
    };
    if (std::ssize(*findings) >= kMostFindings || !std::ranges::all_of(*findings, mendable) || !Reindexed())
      Refuse("the file is damaged");
    Log::Warning("The saved game {0} had damaged indexes, which were rebuilt from its tables: {1}", _file,
                 findings->front());
  }

  /// Whether the row that an index lacks still bears the key that it was saved under, as its hash shows. A key damaged
  /// in the table looks to the check just like one damaged in the index, and rebuilding the index from it would file
  /// the row's value under a key that the game never asks for.
  bool KeepsItsKey(const MissingRow& missing) {
    const Statement owner = Prepare("SELECT tbl_name FROM sqlite_master WHERE type = 'index' AND name = ?");
    if (!owner) return false;
    Bind(owner.get(), 1, missing.index);
    if (sqlite3_step(owner.get()) != SQLITE_ROW) return false;
    const std::string tableName = ColumnText(owner.get(), 0);
    // The rows of a table without hashes cannot be vouched for.
    const auto table = std::ranges::find_if(
        kSaveTables, [&](SaveTable candidate) { return HasHash(candidate) && tableName == TableName(candidate); });
    if (table == kSaveTables.end()) return false;
    // The check walks the table in the order of its row ids.
    const Statement row = Prepare(Concat(SelectSql(*table), " NOT INDEXED ORDER BY rowid LIMIT 1 OFFSET ?"));
    if (!row) return false;
    Bind(row.get(), 1, missing.place - 1);
    if (sqlite3_step(row.get()) != SQLITE_ROW) return false;
    return ColumnText(row.get(), 2) == RowHash(ColumnText(row.get(), 0), ColumnValue(row.get(), 1, *table));
  }

  /// What the full check finds: an empty list for a sound file, and no list when the check cannot run.
  std::optional<std::vector<std::string>> Findings() {
    const Statement check = Prepare(Format("PRAGMA integrity_check({0})", kMostFindings));
    if (!check) return std::nullopt;
    std::vector<std::string> findings;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(check.get())) == SQLITE_ROW) findings.push_back(ColumnText(check.get(), 0));
    if (code != SQLITE_DONE) return std::nullopt;
    if (findings == std::vector<std::string>{"ok"}) findings.clear();
    return findings;
  }

  /// Rebuilds every index in a transaction that is kept only if the file then passes the check, so that a file that is
  /// refused stays as it was found.
  bool Reindexed() {
    if (!Execute("BEGIN IMMEDIATE")) return false;
    if (Execute("REINDEX") && Findings() == std::vector<std::string>{} && Execute("COMMIT")) return true;
    Execute("ROLLBACK");
    return false;
  }

  void CheckTables() {
    for (const SaveTable table : kSaveTables) {
      const Statement entry =
          Prepare(Format("SELECT 1 FROM sqlite_master WHERE name = '{0}' COLLATE NOCASE", TableName(table)));
      const bool exists = entry && sqlite3_step(entry.get()) == SQLITE_ROW;
      if (exists && !Prepare(SelectSql(table))) Refuse(LastError());
    }
  }

  Statement Prepare(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(_handle.get(), sql.c_str(), -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
  }

  sqlite3_stmt* StatementFor(SaveCommand::Kind kind, SaveTable table) {
    Statement& statement = _statements.try_emplace({kind, table}, nullptr, sqlite3_finalize).first->second;
    if (!statement) statement = Prepare(CommandSql(kind, table));
    return statement.get();
  }

  std::string _file;
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> _handle{nullptr, sqlite3_close};
  std::map<std::pair<SaveCommand::Kind, SaveTable>, Statement> _statements;
};

SqlManager::SqlManager(const std::filesystem::path& file) : _connection(std::make_unique<Connection>(file)) {}

SqlManager::~SqlManager() = default;

SaveData SqlManager::ReadAll() {
  SaveData data;
  for (const SaveTable table : kSaveTables) _connection->ReadTable(table, data);
  return data;
}

bool SqlManager::Write(const std::vector<SaveCommand>& batch) {
  const bool stored =
      _connection->Execute("BEGIN IMMEDIATE") &&
      std::ranges::all_of(batch, [this](const SaveCommand& command) { return _connection->Run(command); }) &&
      _connection->Execute("COMMIT");
  if (!stored) {
    if (!_failing)
      Log::Warning("The saved game {0} cannot be written just now: {1}", _connection->File(), _connection->LastError());
    _connection->Execute("ROLLBACK");
  }
  _failing = !stored;
  return stored;
}

}  // namespace Korvane::Gushmore
