#include "core/save/save_file_check.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <ranges>
#include <string_view>
#include <vector>

#include "core/save/sqlite_database.h"
#include "engine/base/errors.h"
#include "engine/base/format.h"
#include "engine/base/log.h"

namespace Korvane::Gushmore {
namespace {

namespace fs = std::filesystem;

/// The files that SQLite keeps beside the saved game: its log, the log's shared index and the journal.
constexpr std::array kCompanions{"-wal", "-shm", "-journal"};

/// The most findings that the check lists; past them it stops, so that a longer list may hide more damage.
constexpr int kMostFindings = 100;

/// What stands where a file should be, when it is something else.
std::optional<std::string_view> OtherThanFile(fs::file_type type) {
  switch (type) {
    case fs::file_type::none:
    case fs::file_type::not_found:
    case fs::file_type::regular:
      return std::nullopt;
    case fs::file_type::directory:
      return "a folder";
    case fs::file_type::fifo:
      return "a pipe";
    case fs::file_type::block:
    case fs::file_type::character:
      return "a device";
    case fs::file_type::symlink:
      return "a link";
    case fs::file_type::socket:
      return "a socket";
    default:
      return "not a file";
  }
}

const char* ColumnType(SaveTable table) {
  if (table == SaveTable::HashedString) return "TEXT";
  return table == SaveTable::HashedDouble ? "REAL" : "INTEGER";
}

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

/// A file as it was found: whether it was there, and its size where that could be read.
struct FoundFile {
  fs::path path;
  bool present = false;
  std::optional<std::uintmax_t> size;
};

/// One opening of the saved game, which reads it whole and writes to it only once every check has passed.
class SaveFileCheck final {
 public:
  explicit SaveFileCheck(const fs::path& file) : _file(file), _resolved(Resolved(file)) {}

  SaveData Run() {
    RefuseWhatIsNoFile();
    NoteWhatIsFound();
    try {
      return ReadAndProve();
    } catch (const StartupError&) {
      _database.reset();
      TakeBackWhatWasMade();
      throw;
    }
  }

 private:
  /// SQLite keeps the files beside the saved game where a link to it leads.
  static fs::path Resolved(const fs::path& file) {
    std::error_code unresolved;
    fs::path resolved = fs::weakly_canonical(file, unresolved);
    return unresolved ? file : resolved;
  }

  std::vector<fs::path> Files() const {
    std::vector<fs::path> files{_file};
    for (const char* suffix : kCompanions) files.emplace_back(_resolved.string() + suffix);
    return files;
  }

  /// A pipe, a folder or a device holds no saved game, and SQLite would take one for an empty game or fail on it with a
  /// reason that names neither the file nor what it is.
  void RefuseWhatIsNoFile() const {
    std::error_code ignored;
    // SQLite follows a link to the saved game, but opens none in place of the files beside it.
    if (const auto other = OtherThanFile(fs::status(_file, ignored).type())) RefuseBecause(_file, *other);
    for (const fs::path& companion : Files() | std::views::drop(1)) {
      if (const auto other = OtherThanFile(fs::symlink_status(companion, ignored).type()))
        RefuseBecause(companion, *other);
    }
  }

  [[noreturn]] void RefuseBecause(const fs::path& file, std::string_view other) const {
    RefuseSaveFile(_file, Format("{0} is {1}, not a file", file.string(), other));
  }

  void NoteWhatIsFound() {
    for (fs::path& file : Files()) {
      std::error_code unknown;
      const bool present = fs::exists(fs::symlink_status(file, unknown));
      const std::uintmax_t size = fs::file_size(file, unknown);
      _found.push_back({std::move(file), present, unknown ? std::nullopt : std::optional(size)});
    }
  }

  /// Opening may have made a new file, a log or a journal, and a write that failed may have lengthened the log;
  /// nothing else is written before the proving write has passed.
  void TakeBackWhatWasMade() const {
    for (const auto& [file, present, size] : _found) {
      std::error_code ignored;
      if (!present) {
        fs::remove(file, ignored);
      } else if (const std::uintmax_t now = fs::file_size(file, ignored); size && !ignored && now > *size) {
        fs::resize_file(file, *size, ignored);
      }
    }
  }

  SaveData ReadAndProve() {
    _database.emplace(_file);
    sqlite3* handle = _database->Handle();
    // Closing would otherwise merge the log into the file.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Even a reader rewrites the log's index that it finds in the -shm file; in exclusive mode SQLite keeps the index
    // in its own memory instead. Without such a file the rollback journal, if one is needed, is deleted at once.
    if (fs::exists(_resolved.string() + "-shm") && !_database->Execute("PRAGMA locking_mode = EXCLUSIVE"))
      _database->Refuse(_database->LastError());

    CheckTables();
    const bool reindex = IndexesNeedRebuilding();
    SaveData data = ReadTables();
    ProveWritable(reindex);
    return data;
  }

  void CheckTables() {
    for (const SaveTable table : kSaveTables) {
      if (Exists(table) && !_database->Prepare(SelectSql(table))) _database->Refuse(_database->LastError());
    }
  }

  bool Exists(SaveTable table) {
    return !_database->Value(Format("SELECT 1 FROM sqlite_master WHERE name = '{0}' COLLATE NOCASE", TableName(table)))
                .empty();
  }

  /// Damage that lies only in indexes is mended from the tables, which still hold every row; any other is refused.
  bool IndexesNeedRebuilding() {
    const std::optional<std::vector<std::string>> findings = Findings();
    if (!findings) _database->Refuse(_database->LastError());
    if (findings->empty()) return false;
    const auto mendable = [this](const std::string& finding) {
      const std::optional<MissingRow> missing = MissingRowOf(finding);
      return missing ? KeepsItsKey(*missing) : IsIndexFinding(finding);
    };
    if (std::ssize(*findings) >= kMostFindings || !std::ranges::all_of(*findings, mendable))
      _database->Refuse("the file is damaged");
    _firstFinding = findings->front();
    return true;
  }

  /// Whether the row that an index lacks still bears the key that it was saved under, as its hash shows. A key damaged
  /// in the table looks to the check just like one damaged in the index, and rebuilding the index from it would file
  /// the row's value under a key that the game never asks for.
  bool KeepsItsKey(const MissingRow& missing) {
    const SqliteStatement owner =
        _database->Prepare("SELECT tbl_name FROM sqlite_master WHERE type = 'index' AND name = ?");
    if (!owner) return false;
    Bind(owner.get(), 1, missing.index);
    if (sqlite3_step(owner.get()) != SQLITE_ROW) return false;
    const std::string tableName = ColumnText(owner.get(), 0);
    // The rows of a table without hashes cannot be vouched for.
    const auto table = std::ranges::find_if(
        kSaveTables, [&](SaveTable candidate) { return HasHash(candidate) && tableName == TableName(candidate); });
    if (table == kSaveTables.end()) return false;
    // The check walks the table in the order of its row ids.
    const SqliteStatement row =
        _database->Prepare(Concat(SelectSql(*table), " NOT INDEXED ORDER BY rowid LIMIT 1 OFFSET ?"));
    if (!row) return false;
    Bind(row.get(), 1, missing.place - 1);
    if (sqlite3_step(row.get()) != SQLITE_ROW) return false;
    return ColumnText(row.get(), 2) == RowHash(ColumnText(row.get(), 0), ColumnValue(row.get(), 1, *table));
  }

  /// What the full check finds: an empty list for a sound file, and no list when the check cannot run.
  std::optional<std::vector<std::string>> Findings() {
    const SqliteStatement check = _database->Prepare(Format("PRAGMA integrity_check({0})", kMostFindings));
    if (!check) return std::nullopt;
    std::vector<std::string> findings;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(check.get())) == SQLITE_ROW) findings.push_back(ColumnText(check.get(), 0));
    if (code != SQLITE_DONE) return std::nullopt;
    if (findings == std::vector<std::string>{"ok"}) findings.clear();
    return findings;
  }

  SaveData ReadTables() {
    SaveData data;
    for (const SaveTable table : kSaveTables) {
      if (!Exists(table)) continue;
      const SqliteStatement query = _database->Prepare(SelectSql(table));
      if (!query) _database->Refuse(_database->LastError());
      sqlite3_stmt* row = query.get();
      int code = SQLITE_OK;
      while ((code = sqlite3_step(row)) == SQLITE_ROW) {
        data.push_back(
            {table, ColumnText(row, 0), ColumnValue(row, 1, table), HasHash(table) ? ColumnText(row, 2) : ""});
      }
      if (code != SQLITE_DONE) _database->Refuse(_database->LastError());
    }
    return data;
  }

  /// Makes the missing tables and rebuilds the damaged indexes in one transaction, which also writes the header's user
  /// version back as it is, so that there is always something to write. A file that is then still damaged, or that
  /// cannot take the write (read-only, a later version's, locked, a full disk), is refused.
  void ProveWritable(bool reindex) {
    const std::string userVersion = _database->Value("PRAGMA user_version");
    if (!_database->Execute("PRAGMA synchronous = FULL; BEGIN IMMEDIATE")) _database->Refuse(_database->LastError());
    if (reindex) {
      if (!_database->Execute("REINDEX")) FailTransaction();
      const std::optional<std::vector<std::string>> findings = Findings();
      if (!findings) FailTransaction();
      if (!findings->empty()) {
        _database->Execute("ROLLBACK");
        _database->Refuse("the file is damaged");
      }
    }
    std::string write;
    for (const SaveTable table : kSaveTables) {
      write += Format("CREATE TABLE IF NOT EXISTS {0} (PrefName TEXT PRIMARY KEY NOT NULL, Value {1}{2});",
                      TableName(table), ColumnType(table), HasHash(table) ? ", Hash TEXT" : "");
    }
    if (!_database->Execute(Concat(write, "PRAGMA user_version = ", userVersion, "; COMMIT"))) FailTransaction();
    // A new file was made through the rollback journal; the game writes through the log.
    if (!_database->Execute("PRAGMA journal_mode = WAL")) _database->Refuse(_database->LastError());
    if (reindex) {
      Log::Warning("The saved game {0} had damaged indexes, which were rebuilt from its tables: {1}", _file.string(),
                   _firstFinding);
    }
  }

  [[noreturn]] void FailTransaction() {
    const std::string reason = _database->LastError();
    _database->Execute("ROLLBACK");
    _database->Refuse(reason);
  }

  fs::path _file;
  fs::path _resolved;
  std::vector<FoundFile> _found;
  std::optional<SqliteDatabase> _database;
  std::string _firstFinding;
};

}  // namespace

SaveData CheckSaveFile(const std::filesystem::path& file) { return SaveFileCheck(file).Run(); }

}  // namespace Korvane::Gushmore
