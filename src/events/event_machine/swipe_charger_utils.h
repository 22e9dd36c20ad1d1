#pragma once

#include "engine/base/clock.h"
#include "extraction/machines/machine_type.h"

namespace Korvane::Gushmore {

/// The saved UTC instants of a machine's run of automatic work.
class SwipeChargerUtils final {
 public:
  static bool IsSet(Ticks instant) { return instant != 0 && instant != -1; }

  /// The charge that began the run.
  static Ticks GetLaunchTime(MachineType type);
  static void SetLaunchTime(MachineType type, Ticks instant);
  static void BreakLaunchTime(MachineType type) { SetLaunchTime(type, 0); }

  /// The run's end.
  static Ticks GetWorkTime(MachineType type);
  static void SetWorkingTime(MachineType type, Ticks instant);
  static void BreakWorkingTime(MachineType type) { SetWorkingTime(type, 0); }

  /// How far the work has been paid for.
  static Ticks GetUsingTime(MachineType type);
  static void SetUsingTime(MachineType type, Ticks instant);
  static void BreakUsingTime(MachineType type) { SetUsingTime(type, 0); }

  /// True once a run that is over owes nothing.
  static bool GetOfflineCounted(MachineType type);
  static void SetOfflineCounted(MachineType type);
  static void BreakOfflineCounted(MachineType type);
};

}  // namespace Korvane::Gushmore
