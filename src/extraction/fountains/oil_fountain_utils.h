#pragma once

#include "engine/base/clock.h"
#include "extraction/fountains/oil_fountain_type.h"
#include "locations/table/location_type.h"

namespace Korvane::Gushmore {

/// The saved state of a location's fountain slots and of the mini pumps on them.
class OilFountainUtils final {
 public:
  static bool IsActiveFountain(LocationType location, int index);
  static void SetActiveFountain(LocationType location, int index, bool active);
  static OilFountainType GetActiveFountainType(LocationType location, int index);
  static void SetActiveFountainType(LocationType location, int index, OilFountainType type);

  static bool GetActiveMiniPump(LocationType location, int index);
  static void SetActiveMiniPump(LocationType location, int index, bool active);
  /// The instant at which the pump stops; 0 without a pump.
  static Ticks GetActiveMiniPumpTicks(LocationType location, int index);
  static void SetActiveMiniPumpTicks(LocationType location, int index, Ticks end);
  static bool GetIsMiniPumpIncreasedTimeWork(LocationType location, int index);
  static void SetIsMiniPumpIncreasedTimeWork(LocationType location, int index, bool increased);
  /// A pump is installed, and its end is still to come.
  static bool IsMiniPumpWorking(LocationType location, int index);
  /// Removes the slot's pump and fountain.
  static void ClearSlot(LocationType location, int index);

  /// 0 until the robot has saved one.
  static double GetDronUpgradeMultiplicator();
  static double GetDronMultiplicatorOrOne();
  static void SetDronUpgradeMultiplicator(double multiplier);
};

}  // namespace Korvane::Gushmore
