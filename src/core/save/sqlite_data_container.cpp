/*
 * Carries changes through three lists: `_thisFrame` gathers them, `EndFrame` hands them over whole
 * to `_queue`, and `WriteQueue` moves them to `_batch` and writes that as one transaction. The
 * writer thread calls `WriteQueue` after each interval or when hurried; `Flush` and the destructor
 * call it on their own thread. `_executionMutex` is held during a write and `_queueMutex` just for
 * the handovers, so `EndFrame` does not wait for the disk. A failed batch stays in `_batch`, ahead
 * of newer changes, which keeps their order.
 */
#include "core/save/sqlite_data_container.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <tuple>
#include <utility>

#include "engine/base/log.h"

namespace Korvane::Gushmore {
namespace {

constexpr int kAttemptsAtEnd = 6;

void MoveAll(std::vector<SaveCommand>& from, std::vector<SaveCommand>& to) {
  if (to.empty()) {
    to.swap(from);
    return;
  }
  std::ranges::move(from, std::back_inserter(to));
  from.clear();
}

/// Keeps a batch that waits out a full disk from growing without end.
void DropOverwritten(std::vector<SaveCommand>& batch) {
  // Walks from the newest command back and keeps the last of each kind, table and name. Save a=1,
  // Delete a, Save a=2 becomes Delete a, Save a=2, which leaves the same rows.
  std::set<std::tuple<SaveCommand::Kind, SaveTable, std::string>> seen;
  std::vector<SaveCommand> kept;
  for (auto command = batch.rbegin(); command != batch.rend(); ++command) {
    if (seen.emplace(command->kind, command->record.table, command->record.prefName).second) {
      kept.push_back(std::move(*command));
    }
  }
  std::ranges::reverse(kept);
  batch = std::move(kept);
}

}  // namespace

// `_writer` is the last member, so the thread starts when everything it uses has been constructed.
SqliteDataContainer::SqliteDataContainer(const std::filesystem::path& file, std::chrono::milliseconds writeInterval)
    : _sqlManager(file), _writer(&SqliteDataContainer::RunWriter, this, writeInterval) {}

SqliteDataContainer::~SqliteDataContainer() {
  {
    const std::lock_guard lock(_queueMutex);
    _destroying = true;
  }
  _wake.notify_one();
  _writer.join();

  EndFrame();
  // While another holds the file, each attempt can wait out the busy timeout of 500 ms, so six
  // take about three seconds.
  for (int attempt = 0; attempt < kAttemptsAtEnd; ++attempt) {
    if (WriteQueue()) return;
  }
  Log::Error("The last {0} changes could not be written to the saved game", _batch.size());
}

SaveData SqliteDataContainer::GetData() {
  const std::lock_guard lock(_executionMutex);
  return _sqlManager.ReadAll();
}

void SqliteDataContainer::Save(const SaveRecord& record) { _thisFrame.push_back({SaveCommand::Kind::Save, record}); }

void SqliteDataContainer::Delete(const SaveRecord& record) {
  _thisFrame.push_back({SaveCommand::Kind::Delete, record});
}

void SqliteDataContainer::Clear() {
  {
    // What is queued would be wiped by the clearing anyway. `_batch` is left alone, since it may
    // be in the middle of a write; its commands run before the clearing in any case.
    const std::lock_guard lock(_queueMutex);
    _queue.clear();
  }
  _thisFrame.clear();
  for (const SaveTable table : kSaveTables) _thisFrame.push_back({SaveCommand::Kind::ClearTable, {table, {}, {}, {}}});
}

void SqliteDataContainer::EndFrame() {
  if (_thisFrame.empty()) return;
  const std::lock_guard lock(_queueMutex);
  MoveAll(_thisFrame, _queue);
}

void SqliteDataContainer::WriteSoon() {
  const std::lock_guard lock(_queueMutex);
  _hurried = true;
  _wake.notify_one();
}

void SqliteDataContainer::Flush() {
  EndFrame();
  WriteQueue();
}

void SqliteDataContainer::RunWriter(std::chrono::milliseconds interval) {
  while (true) {
    {
      std::unique_lock lock(_queueMutex);
      // The flags are checked before the wait begins, so a wake-up sent during a write is not
      // lost.
      _wake.wait_for(lock, interval, [this] { return _destroying || _hurried; });
      if (_destroying) return;
      _hurried = false;
    }
    WriteQueue();
  }
}

std::optional<WriteFailure> SqliteDataContainer::TakeFailureNotice() {
  const std::lock_guard lock(_queueMutex);
  if (!_failureNotice) return std::nullopt;
  // Never set back, so the container hands out one notice in its lifetime, however often writing
  // fails later.
  _failureNoticeTaken = true;
  return std::exchange(_failureNotice, std::nullopt);
}

bool SqliteDataContainer::WriteQueue() {
  const std::lock_guard execution(_executionMutex);
  {
    const std::lock_guard lock(_queueMutex);
    MoveAll(_queue, _batch);
  }
  const bool stored = _batch.empty() || _sqlManager.Write(_batch);
  {
    // The notice is under the queue's mutex, so `TakeFailureNotice` need not wait for a running
    // write.
    const std::lock_guard lock(_queueMutex);
    if (stored) {
      _failureNotice.reset();
    } else if (!_failureNoticeTaken) {
      _failureNotice = _sqlManager.Failure();
    }
  }
  if (stored) {
    _batch.clear();
    return true;
  }
  DropOverwritten(_batch);
  return false;
}

}  // namespace Korvane::Gushmore
