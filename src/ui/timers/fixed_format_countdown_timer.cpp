/*
 * Declares the timer's one format beside the fields that the base countdown already declares.
 */
#include "ui/timers/fixed_format_countdown_timer.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(FixedFormatCountdownTimer);

void FixedFormatCountdownTimer::Declare(Fields& fields) {
  CountdownTimer::Declare(fields);
  fields("timeFormat", _timeFormat);
}

}  // namespace Korvane::Gushmore
