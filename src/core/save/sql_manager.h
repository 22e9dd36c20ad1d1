#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/save/data_container.h"
#include "core/save/save_data.h"

namespace Korvane::Gushmore {

/// One change of the stored rows.
struct SaveCommand {
  enum class Kind { Save, Delete, ClearTable };

  Kind kind = Kind::Save;
  SaveRecord record;
};

/// The SQLite file of the saved game. One thread at a time may use it.
class SqlManager final {
 public:
  /// Reads the file, creates it and the tables that are missing, and proves that it can be written. A file that cannot
  /// be read or written throws `StartupError` and is left as it was found.
  explicit SqlManager(const std::filesystem::path& file);
  ~SqlManager();

  /// The rows as the file held them when it was opened; asked once.
  SaveData ReadAll();

  /// Runs the batch as one transaction; a command that the database rejects is logged and skipped. False when
  /// nothing could be stored (locked, disk full), so that the batch is worth another try.
  [[nodiscard]] bool Write(const std::vector<SaveCommand>& batch);
  /// Why the last batch that failed was not stored.
  const WriteFailure& Failure() const { return _failure; }

 private:
  class Connection;

  SaveData _rows;
  std::unique_ptr<Connection> _connection;
  bool _failing = false;
  WriteFailure _failure;
};

}  // namespace Korvane::Gushmore
