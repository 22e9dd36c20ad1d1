#pragma once

#include <cstdint>

#include "extraction/upgrades/machine_upgrades_container.h"

namespace Korvane::Gushmore {

/// The bought pump upgrades and the price of the next ones.
class MachineUpgradeUtils final {
 public:
  static std::int64_t GetUpgradesCount(MachineUpgradeType type);
  static std::int64_t GetUpgradesCount(const MachineUpgrade& upgrade) { return GetUpgradesCount(upgrade.type); }
  /// The running total of all purchases.
  static std::int64_t GetUpgradesCount();
  static MachineUpgradeCounts GetPurchasesCount();

  /// Announces the change and returns the new count.
  static std::int64_t AppendUpgrades(MachineUpgradeType type, std::int64_t count);
  static std::int64_t AppendUpgrades(const MachineUpgrade& upgrade, std::int64_t count) {
    return AppendUpgrades(upgrade.type, count);
  }

  /// The price of the next purchase after `count` of them.
  static double GetPrice(const MachineUpgrade& upgrade, std::int64_t count);
  static double GetPrice(const MachineUpgrade& upgrade) { return GetPrice(upgrade, GetUpgradesCount(upgrade)); }

  /// The lowest current price, computed afresh.
  static double UpdateMinUpgradePrice();
  static void SetMinUpgradePrice();
  /// The lowest price as of the last `SetMinUpgradePrice`.
  static double GetMinUpgradePrice();

  static void ClearState();
};

}  // namespace Korvane::Gushmore
