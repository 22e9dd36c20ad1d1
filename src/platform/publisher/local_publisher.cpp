/*
 * Makes player ids from a seeded generator and journals events once started.
 */
#include "platform/publisher/local_publisher.h"

#include <fmt/core.h>

namespace Korvane::Gushmore {

std::string LocalPublisher::GenerateUserId() {
  // Drawn first because argument evaluation order is unspecified, which could swap the halves.
  const std::uint64_t high = _random();
  return fmt::format("{:016x}{:016x}", high, _random());
}

void LocalPublisher::TrackEvent(std::string_view name, const AnalyticsParameters& parameters) {
  if (_started) _journal.Append("attribution", name, parameters);
}

}  // namespace Korvane::Gushmore
