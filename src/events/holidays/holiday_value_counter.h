#pragma once

#include <cstdint>

#include "core/messaging/messenger_keys.h"
#include "events/holidays/holiday_type.h"

namespace Korvane::Gushmore {

/// The saved currency of each holiday. Game code goes through `HolidayUtils`.
class HolidayValueCounter final {
 public:
  static std::int64_t GetHolidayValueCount(HolidayType type);
  /// Announces the change and returns the new count.
  static double AppendHolidayValueCount(HolidayType type, std::int64_t count, float delay);
  /// The message that announces a change; only golden oil has one.
  static MessengerKeys GetMessengerKeys(HolidayType type);
};

}  // namespace Korvane::Gushmore
