#pragma once

#include <cstdint>

namespace Korvane::Gushmore {

/// The first Christmas event, which ran apart from the holiday calendar.
class ChristmasUtils final {
 public:
  static bool IsActiveChristmas();
  /// Changes the event's own toy count, sends `CHANGE_CHRISTMAS_COUNT` and returns the new count.
  static double AppendGiftsCount(std::int64_t count, float delay = 0);
};

}  // namespace Korvane::Gushmore
