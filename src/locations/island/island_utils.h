#pragma once

#include <cstdint>

#include "engine/base/clock.h"
#include "extraction/upgrades/location_upgrade_type.h"

namespace Korvane::Gushmore {

/// The rent that the island's upgrades earn between collections.
class IslandUtils final {
 public:
  /// In points; five of them earn one money a second.
  static std::int64_t getItemRentMoneyPerSecond(LocationUpgradeType upgradeType);
  static std::int64_t GetRentMoneyPerSec();
  /// Earned since the leave time: nothing while there is none, and negative while it lies in the future.
  static double GetRentMoney();

  /// The instant of the last collection, or 0.
  static Ticks GetLeaveTime();
  /// A negative instant means now.
  static void SetLeaveTime(Ticks leaveTime = -1);
  /// Until the game is closed, every island purchase sets the leave time to now.
  static void RestartRentOnPurchases();

  /// The base prices of the bought upgrades together.
  static double GetSpentRubies();
};

}  // namespace Korvane::Gushmore
