#include "platform/analytics/event_journal.h"

#include <nlohmann/json.hpp>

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

  std::error_code missing;
  const std::uintmax_t size = std::filesystem::file_size(_file, missing);
  if (!missing && size + line.size() > _capacity) DropOlderHalf();
  const std::optional<std::string> problem = AppendToFile(_file, line);
  // Said once: every event would say it again.
  if (problem && !std::exchange(_warned, true))
    Log::Warning("The events are not kept in {}: {}", _file.string(), *problem);
}

void EventJournal::DropOlderHalf() {
  const std::string lines = ReadFile(_file).value_or("");
  const std::size_t keep = std::min<std::size_t>(lines.size(), _capacity / 2);
  const std::size_t cut = lines.find('\n', lines.size() - keep);
  if (!WriteFileAtomically(_file, cut == std::string::npos ? "" : lines.substr(cut + 1))) {
    std::error_code ignored;
    std::filesystem::remove(_file, ignored);
  }
}

}  // namespace Korvane::Gushmore
