/*
 * Converts between tick counts and calendar dates, leaning on `std::chrono` for the calendar, and
 * reads the device time from whichever source is set.
 */
#include "engine/base/clock.h"

#include <algorithm>
#include <chrono>

#include "engine/base/statics.h"

namespace Korvane::Gushmore {
namespace {

constexpr Ticks kLastTick = 3'155'378'975'999'999'999;
// `sys_days` counts from 1970 and ticks from the year 1; this many days lie between.
constexpr Ticks kUnixEpochDay = kUnixEpochTicks / kTicksPerDay;

struct ClockState {
  ManualClock standing;
  const ClockSource* source = nullptr;
};

// Falls back to the manual clock, also after `SetSource(nullptr)`.
const ClockSource& Source() {
  const auto& state = Statics::Get<ClockState>();
  return state.source != nullptr ? *state.source : state.standing;
}

}  // namespace

// Clamping first keeps the divisions free of negative numbers. Fractions of a second are dropped.
DateTime DateTime::FromTicks(Ticks ticks) {
  ticks = std::clamp<Ticks>(ticks, 0, kLastTick);
  const std::chrono::year_month_day date(
      std::chrono::sys_days(std::chrono::days(ticks / kTicksPerDay - kUnixEpochDay)));
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(ticks % kTicksPerDay / kTicksPerHour),
          static_cast<int>(ticks % kTicksPerHour / kTicksPerMinute),
          static_cast<int>(ticks % kTicksPerMinute / kTicksPerSecond)};
}

// The month must be from 1 to 12. A day past the month's end runs on: 30 February 2030 counts as 2
// March.
Ticks DateTime::ToTicks() const {
  const std::chrono::sys_days date = std::chrono::year(year) / month / day;
  return (date.time_since_epoch().count() + kUnixEpochDay) * kTicksPerDay + hour * kTicksPerHour +
         minute * kTicksPerMinute + second * kTicksPerSecond;
}

// Division drops the time of day: 1 February is 31 whole days on, so 32.
int DateTime::DayOfYear() const { return static_cast<int>((ToTicks() - DateTime{year}.ToTicks()) / kTicksPerDay) + 1; }

// The year 1 began on a Monday.
int DateTime::DayOfWeek() const { return static_cast<int>((ToTicks() / kTicksPerDay + 1) % 7); }

Ticks Clock::UtcTicks() { return Source().UtcTicks(); }
Ticks Clock::LocalTicks() { return Source().UtcTicks() + Source().UtcOffset(); }
void Clock::SetSource(const ClockSource* source) { Statics::Get<ClockState>().source = source; }

}  // namespace Korvane::Gushmore
