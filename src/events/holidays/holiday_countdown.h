#pragma once

#include <string>

#include "events/holidays/holiday_type.h"
#include "ui/timers/countdown_timer.h"

namespace Korvane::Gushmore {

// These are for the holidays that have dates, and throw for the others.

void CountDownToFinish(HolidayType holiday, CountdownTimer& timer);
/// The whole days left, as in "12 days".
std::string DaysLeftText(HolidayType holiday);

/// By the local clock.
void CountDownToMidnight(CountdownTimer& timer);

}  // namespace Korvane::Gushmore
