#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace Korvane::Gushmore {

/// A second connection to a database, as another program would open it.
class SqliteFile final {
 public:
  explicit SqliteFile(const std::filesystem::path& file) {
    sqlite3_open(file.c_str(), &_handle);
    sqlite3_busy_timeout(_handle, 5000);
  }
  SqliteFile(const SqliteFile&) = delete;
  SqliteFile& operator=(const SqliteFile&) = delete;
  ~SqliteFile() { sqlite3_close(_handle); }

  /// Closing then leaves the log and its index as a killed game does, rather than merging the log into the file.
  void LeaveLogAtClose() { sqlite3_db_config(_handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr); }

  /// Runs the statements and returns the first column of their rows, separated by spaces.
  std::string Run(const std::string& sql) {
    std::string result;
    const auto collect = [](void* target, int, char** values, char**) {
      auto& text = *static_cast<std::string*>(target);
      text += std::string(text.empty() ? "" : " ") + (values[0] != nullptr ? values[0] : "NULL");
      return 0;
    };
    EXPECT_EQ(sqlite3_exec(_handle, sql.c_str(), collect, &result, nullptr), SQLITE_OK) << sqlite3_errmsg(_handle);
    return result;
  }

 private:
  sqlite3* _handle = nullptr;
};

}  // namespace Korvane::Gushmore
