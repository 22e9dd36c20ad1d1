#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "core/save/data_container.h"
#include "core/save/sql_manager.h"

namespace Korvane::Gushmore {

/// Keeps the saved game in SQLite. Changes are queued, and a thread of its own writes them in whole frames.
class SqliteDataContainer final : public IDataContainer {
 public:
  static constexpr std::chrono::milliseconds kWriteInterval{1250};

  /// Throws `StartupError` when the file cannot be used.
  explicit SqliteDataContainer(const std::filesystem::path& file,
                               std::chrono::milliseconds writeInterval = kWriteInterval);
  ~SqliteDataContainer() override;

  SaveData GetData() override;
  void Save(const SaveRecord& record) override;
  void Delete(const SaveRecord& record) override;
  void Clear() override;
  void EndFrame() override;
  void WriteSoon() override;
  void Flush() override;
  std::optional<WriteFailure> TakeFailureNotice() override;

 private:
  void RunWriter(std::chrono::milliseconds interval);
  bool WriteQueue();

  /// Main thread only.
  std::vector<SaveCommand> _thisFrame;

  /// Guards the database and the batch. Always taken before `_queueMutex`.
  std::mutex _executionMutex;
  SqlManager _sqlManager;
  std::vector<SaveCommand> _batch;

  std::mutex _queueMutex;
  std::vector<SaveCommand> _queue;
  std::optional<WriteFailure> _failureNotice;
  bool _failureNoticeTaken = false;
  bool _hurried = false;
  bool _destroying = false;
  std::condition_variable _wake;

  std::thread _writer;
};

}  // namespace Korvane::Gushmore
