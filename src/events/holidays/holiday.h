#pragma once

#include "engine/base/clock.h"

namespace Korvane::Gushmore {

/// The window of a dated holiday, in UTC; both ends belong to it.
class Holiday final {
 public:
  Holiday(const DateTime& start, const DateTime& finish) : _start(start.ToTicks()), _finish(finish.ToTicks()) {}

  bool IsActiveHoliday() const { return _start <= Clock::UtcTicks() && Clock::UtcTicks() <= _finish; }
  Ticks GetStartTime() const { return _start; }
  Ticks GetFinish() const { return _finish; }
  /// The window's length.
  Ticks GetTicks() const { return _finish - _start; }

 private:
  Ticks _start;
  Ticks _finish;
};

}  // namespace Korvane::Gushmore
