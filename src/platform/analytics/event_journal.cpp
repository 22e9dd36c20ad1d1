#include "platform/analytics/event_journal.h"

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include <string_view>
#include <utility>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "platform/files/files.h"

namespace Korvane::Gushmore {

void EventJournal::Append(std::string_view channel, std::string_view event, const AnalyticsParameters& parameters) {
  using Json = nlohmann::ordered_json;
  Json values = Json::object();
  for (const auto& parameter : parameters) {
    std::visit([&](const auto& value) { values[parameter.first] = value; }, parameter.second);
  }
  const Json record = {{"time", Clock::UtcTicks()}, {"channel", channel}, {"event", event}, {"parameters", values}};
  const std::string line = record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

  // Measured in its place: a link is not trimmed, as it is not appended to.
  struct stat facts {};
  const bool regular = lstat(_file.c_str(), &facts) == 0 && S_ISREG(facts.st_mode);
  const bool full = regular && static_cast<std::uintmax_t>(facts.st_size) + line.size() > _capacity;
  // A journal that cannot be read is neither emptied nor let grow past its capacity.
  std::optional<std::string> problem = full ? DropOlderHalf() : std::nullopt;
  if (!problem) problem = AppendToFile(_file, line);
  // Said once: every event would say it again.
  if (problem && !std::exchange(_warned, true))
    Log::Warning("The events are not kept in {}: {}", _file.string(), *problem);
}

std::optional<std::string> EventJournal::DropOlderHalf() {
  const auto keep = static_cast<std::size_t>(_capacity / 2);
  // The byte before the kept part tells whether that part starts with a whole line.
  const WholeFile newest = ReadFileEnd(_file, keep + 1);
  if (newest.status == WholeFile::Status::NotRegular) return std::nullopt;
  if (newest.status == WholeFile::Status::Unreadable) return newest.problem;
  std::string_view lines = newest.bytes;
  if (lines.size() > keep) {
    const std::size_t cut = lines.find('\n');
    lines = cut == std::string_view::npos ? std::string_view() : lines.substr(cut + 1);
  }
  if (!WriteFileAtomically(_file, lines)) {
    std::error_code ignored;
    std::filesystem::remove(_file, ignored);
  }
  return std::nullopt;
}

}  // namespace Korvane::Gushmore
