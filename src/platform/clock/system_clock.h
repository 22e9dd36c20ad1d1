#pragma once

#include "engine/base/clock.h"

namespace Korvane::Gushmore {

/// The computer's clock and time zone.
class SystemClock final : public ClockSource {
 public:
  Ticks UtcTicks() const override;
  Ticks UtcOffset() const override;
};

}  // namespace Korvane::Gushmore
