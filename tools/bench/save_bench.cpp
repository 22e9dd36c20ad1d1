/*
 * Benchmarks 500 counter writes to the saved game in three ways: handing them to the store,
 * flushing them to the disk, and writing the same rows in a plain SQLite transaction as a
 * yardstick. Each benchmark works in a folder of its own. The two that use the store do the same
 * work in a pass but stop the clock for opposite halves of it.
 */
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/save/data_helper.h"
#include "core/save/sqlite_data_container.h"
#include "engine/base/format.h"
#include "support/temp_folder.h"

namespace Korvane::Gushmore {
namespace {

// The names of the benchmarks state this number too, so they have to change with it.
constexpr int kRows = 500;

void WriteRows(DataHelper& store) {
  for (int row = 0; row < kRows; ++row) store.AppendLong(Concat("Benchmark.COUNTER_", row), 1);
}

/// What 500 writes cost the main thread.
void SaveQueue500Writes(benchmark::State& state) {
  const TempFolder folder;
  const std::filesystem::path file = folder / "save.db";
  DataHelper store(std::make_unique<SqliteDataContainer>(file));
  for ([[maybe_unused]] auto pass : state) {
    WriteRows(store);
    state.PauseTiming();
    // Flushed off the clock, so that the next pass does not start with the writes of this one
    // still waiting.
    store.Data().Flush();
    state.ResumeTiming();
  }
}

/// From the queue to the disk. It should stay within twice `SaveBareTransaction500Rows`.
void SaveFlush500Writes(benchmark::State& state) {
  const TempFolder folder;
  const std::filesystem::path file = folder / "save.db";
  DataHelper store(std::make_unique<SqliteDataContainer>(file));
  for ([[maybe_unused]] auto pass : state) {
    state.PauseTiming();
    WriteRows(store);
    state.ResumeTiming();
    store.Data().Flush();
  }
}

// The store first creates the table and its rows, and is closed at the end of its block before a
// second connection opens the file. The passes then replace those rows with equal ones.
void SaveBareTransaction500Rows(benchmark::State& state) {
  const TempFolder folder;
  const std::filesystem::path file = folder / "save.db";
  SaveData rows;
  {
    DataHelper store(std::make_unique<SqliteDataContainer>(file));
    WriteRows(store);
    rows = store.GetData();
  }
  sqlite3* database = nullptr;
  sqlite3_open(file.c_str(), &database);
  // In WAL mode, FULL makes SQLite sync the log at each commit, so the disk is part of the
  // measured time.
  sqlite3_exec(database, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(database, "INSERT OR REPLACE INTO HashedLong VALUES (?, ?, ?)", -1, &insert, nullptr);
  for ([[maybe_unused]] auto pass : state) {
    sqlite3_exec(database, "BEGIN", nullptr, nullptr, nullptr);
    for (const SaveRecord& row : rows) {
      // SQLITE_STATIC spares a copy of the string, which is allowed because the rows outlive the
      // statement.
      sqlite3_bind_text(insert, 1, row.prefName.c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_int64(insert, 2, std::get<std::int64_t>(row.value));
      sqlite3_bind_text(insert, 3, row.hash.c_str(), -1, SQLITE_STATIC);
      sqlite3_step(insert);
      sqlite3_reset(insert);
    }
    if (sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) state.SkipWithError("no commit");
  }
  sqlite3_finalize(insert);
  sqlite3_close(database);
}

// Real time, because processor time would leave out the waiting for the disk.
BENCHMARK(SaveQueue500Writes)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SaveFlush500Writes)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SaveBareTransaction500Rows)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Korvane::Gushmore
