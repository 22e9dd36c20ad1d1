#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "platform/analytics/analytics.h"

namespace Korvane::Gushmore {

/// A file of events, one JSON object to a line. When it is full, or found larger, only its newest half is kept.
class EventJournal final {
 public:
  static constexpr std::uintmax_t kDefaultCapacity = 1 << 20;

  explicit EventJournal(std::filesystem::path file, std::uintmax_t capacity = kDefaultCapacity)
      : _file(std::move(file)), _capacity(capacity) {}

  /// Writes {"time": UTC ticks, "channel": ..., "event": ..., "parameters": {...}}.
  void Append(std::string_view channel, std::string_view event, const AnalyticsParameters& parameters);

 private:
  /// Why the journal cannot be trimmed, if it cannot.
  std::optional<std::string> DropOlderHalf();

  std::filesystem::path _file;
  std::uintmax_t _capacity;
  bool _warned = false;
};

}  // namespace Korvane::Gushmore
