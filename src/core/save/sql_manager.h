#pragma once

#include <filesystem>
#include <memory>
#include <vector>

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
  /// Creates the file and the tables that are missing. A file that cannot be used throws `StartupError` and is left
  /// as it is.
  explicit SqlManager(const std::filesystem::path& file);
  ~SqlManager();

  /// Throws `StartupError` when a table cannot be read.
  SaveData ReadAll();

  /// Runs the batch as one transaction; a command that the database rejects is logged and skipped. False when
  /// nothing could be stored (locked, disk full), so that the batch is worth another try.
  [[nodiscard]] bool Write(const std::vector<SaveCommand>& batch);

 private:
  class Connection;

  std::unique_ptr<Connection> _connection;
  bool _failing = false;
};

}  // namespace Korvane::Gushmore
