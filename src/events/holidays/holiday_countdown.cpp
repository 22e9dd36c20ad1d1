#include "events/holidays/holiday_countdown.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/text/localization.h"
#include "events/holidays/holiday_utils.h"

namespace Korvane::Gushmore {
namespace {

/// A holiday stays on until the game restarts, so its finish can be in the past.
Ticks TimeLeft(HolidayType holiday) {
  return std::max<Ticks>(HolidayUtils::GetHoliday(holiday).value().GetFinish() - Clock::UtcTicks(), 0);
}

}  // namespace

void CountDownToFinish(HolidayType holiday, CountdownTimer& timer) {
  timer.StartCountdown(Clock::UtcTicks(), TimeLeft(holiday));
}

std::string DaysLeftText(HolidayType holiday) {
  return Concat(TimeLeft(holiday) / kTicksPerDay, " ", Localization::Translate("days_holiday_key"));
}

void CountDownToMidnight(CountdownTimer& timer) {
  timer.StartCountdown(Clock::UtcTicks(), kTicksPerDay - Clock::LocalTicks() % kTicksPerDay);
}

}  // namespace Korvane::Gushmore
