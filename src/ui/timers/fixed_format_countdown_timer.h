#pragma once

#include "ui/timers/countdown_timer.h"

namespace Korvane::Gushmore {

/// A countdown that keeps one format, folding larger units into its first field, and ends on all zeros.
class FixedFormatCountdownTimer final : public CountdownTimer {
 public:
  void Declare(Fields& fields) override;

 private:
  Format FormatFor(Ticks /*shown*/) const override { return _timeFormat; }
  void ShowFinished() override { Write(0); }

  Format _timeFormat = Format::Hours;
};

}  // namespace Korvane::Gushmore
