#pragma once

#include <memory>

#include "engine/base/clock.h"
#include "extraction/machine_views/machine_swipe_type.h"

namespace Korvane::Gushmore {

/// Tells analytics how long the player's runs of drops last.
class PumpUseReporter final {
 public:
  /// Begins a run, unless one is going on.
  void NoteDrop();
  /// Ends the run three seconds from now and sends "pump_use", even if the pump is gone by then.
  void ReportLater(MachineSwipeType style) const;

 private:
  struct Run {
    bool started = false;
    Ticks start = 0;
  };

  std::shared_ptr<Run> _run = std::make_shared<Run>();
};

}  // namespace Korvane::Gushmore
