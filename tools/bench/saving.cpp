/*
 * Measures what saving 500 counters costs: the time to queue them, the time to flush them, and the
 * flush as a multiple of a plain SQLite transaction over the same rows. The store makes its passes
 * first and is closed before the plain transaction opens the same file.
 */
#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/measuring.h"
#include "bench/sections.h"
#include "core/save/abstract_data_helper.h"
#include "core/save/sqlite_data_container.h"
#include "engine/base/format.h"
#include "support/temp_folder.h"

namespace Korvane::Gushmore {
namespace {

constexpr int kRows = 500;
constexpr std::size_t kPasses = 50;

void WriteRows(AbstractDataHelper& store) {
  for (int row = 0; row < kRows; ++row) store.AppendLong(Concat("Benchmark.COUNTER_", row), 1);
}

// Gives the median over the passes. The file must already hold the table, since nothing here
// creates it. Opening the file and preparing the statement stay outside the clock.
double TimeBareTransaction(const std::filesystem::path& file, const SaveData& rows) {
  sqlite3* database = nullptr;
  sqlite3_open(file.c_str(), &database);
  sqlite3_exec(database, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(database, "INSERT OR REPLACE INTO HashedLong VALUES (?, ?, ?)", -1, &insert, nullptr);
  std::vector<double> times;
  while (times.size() < kPasses) {
    const Stopwatch watch;
    sqlite3_exec(database, "BEGIN", nullptr, nullptr, nullptr);
    for (const SaveRecord& row : rows) {
      sqlite3_bind_text(insert, 1, row.prefName.c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_int64(insert, 2, std::get<std::int64_t>(row.value));
      sqlite3_bind_text(insert, 3, row.hash.c_str(), -1, SQLITE_STATIC);
      sqlite3_step(insert);
      sqlite3_reset(insert);
    }
    // The commit belongs inside the clock, because with these settings it is the step that waits
    // for the disk.
    if (sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) throw std::runtime_error("no commit");
    times.push_back(watch.Elapsed());
  }
  sqlite3_finalize(insert);
  sqlite3_close(database);
  return Median(times);
}

}  // namespace

void MeasureSaving() {
  // On the disk, not in memory, or the syncs that make a batch durable would cost nothing.
  const TempFolder folder(std::filesystem::temp_directory_path());
  std::vector<double> queueing;
  std::vector<double> flushing;
  SaveData rows;
  {
    // The block closes the store before the file is opened a second time below; the rows are taken
    // out while it is still open.
    AbstractDataHelper store(std::make_unique<SqliteDataContainer>(folder / "save.db"));
    while (flushing.size() < kPasses) {
      Stopwatch watch;
      WriteRows(store);
      queueing.push_back(watch.Elapsed());
      // One watch serves both halves of a pass: it is read after the queueing and restarted, so
      // the flush is timed by itself.
      watch.Restart();
      store.Data().Flush();
      flushing.push_back(watch.Elapsed());
    }
    rows = store.GetData();
  }
  Report("on the main thread", Median(queueing), "ms");
  Report("from the queue to the disk", Median(flushing), "ms");
  // A ratio depends less on the disk than a time does. A flush of 6 ms against a transaction of 4
  // ms gives 1.5, which is within the limit of 2.
  Report("that against a bare SQLite transaction", Median(flushing) / TimeBareTransaction(folder / "save.db", rows),
         "x", 2);
}

}  // namespace Korvane::Gushmore
