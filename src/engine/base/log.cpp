#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>
#include <utility>

namespace Korvane::Gushmore::Log {
namespace {

constexpr std::size_t kMostKeptErrors = 100;

struct Journal {
  spdlog::logger logger{"gushmore", std::make_shared<spdlog::sinks::stderr_sink_mt>()};
  std::mutex mutex;
  std::vector<std::string> errors;

  Journal() { logger.set_pattern("%T %l: %v"); }
};

Journal& GetJournal() {
  static Journal journal;
  return journal;
}

spdlog::level::level_enum Translate(Level level) {
  if (level == Level::Error) return spdlog::level::err;
  return level == Level::Warning ? spdlog::level::warn : spdlog::level::info;
}

}  // namespace

void Write(Level level, const std::string& message) {
  Journal& journal = GetJournal();
  journal.logger.log(Translate(level), spdlog::string_view_t(message));
  if (level != Level::Error) return;
  const std::scoped_lock lock(journal.mutex);
  if (journal.errors.size() < kMostKeptErrors) journal.errors.push_back(message);
}

void SetLevel(Level level) { GetJournal().logger.set_level(Translate(level)); }

std::vector<std::string> TakeErrors() {
  Journal& journal = GetJournal();
  const std::scoped_lock lock(journal.mutex);
  return std::exchange(journal.errors, {});
}

}  // namespace Korvane::Gushmore::Log
