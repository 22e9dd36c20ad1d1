#pragma once

#include <cstdint>

#include "engine/base/clock.h"
#include "locations/table/location_type.h"

namespace Korvane::Gushmore {

/// The first Christmas event, which ran apart from the holiday calendar.
class ChristmasUtils final {
 public:
  static bool IsActiveChristmas();
  static bool GetGiftAvailable(LocationType location);
  /// When the location's next gift appears, in UTC.
  static void SetGiftTime(Ticks instant, LocationType location);

  static std::int64_t GetGiftsCount();
  /// Changes the event's own toy count, sends `CHANGE_CHRISTMAS_COUNT` and returns the new count.
  static double AppendGiftsCount(std::int64_t count, float delay = 0);
};

}  // namespace Korvane::Gushmore
