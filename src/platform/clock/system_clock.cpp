/*
 * Turns the system clock's time and the local time zone's offset into ticks.
 */
#include "platform/clock/system_clock.h"

#include <chrono>
#include <ctime>

namespace Korvane::Gushmore {

Ticks SystemClock::UtcTicks() const {
  using TickDuration = std::chrono::duration<Ticks, std::ratio<1, kTicksPerSecond>>;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return kUnixEpochTicks + std::chrono::duration_cast<TickDuration>(sinceEpoch).count();
}

Ticks SystemClock::UtcOffset() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // The offset is in seconds east of UTC, daylight saving included: 3600 gives one hour of ticks.
  return localtime_r(&now, &local) == nullptr ? 0 : local.tm_gmtoff * kTicksPerSecond;
}

}  // namespace Korvane::Gushmore
