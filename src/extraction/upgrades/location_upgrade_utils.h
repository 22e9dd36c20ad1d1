#pragma once

#include <cstdint>
#include <vector>

#include "extraction/upgrades/location_upgrades_container.h"
#include "locations/table/location.h"

namespace Korvane::Gushmore {

/// The bought location upgrades, what can be bought next, and at what price.
class LocationUpgradeUtils final {
 public:
  static std::int64_t GetUpgradesCount(LocationUpgradeType type);
  static std::int64_t GetUpgradesCount(const LocationUpgrade& upgrade) { return GetUpgradesCount(upgrade.type); }
  /// Announces the change and returns the new count.
  static std::int64_t AppendUpgrades(LocationUpgradeType type, std::int64_t count);
  static std::int64_t AppendUpgrades(const LocationUpgrade& upgrade, std::int64_t count) {
    return AppendUpgrades(upgrade.type, count);
  }
  /// Announces nothing.
  static void SetUpgrades(LocationUpgradeType type, std::int64_t count);

  /// Its dependency, if any, has been bought.
  static bool IsUnlocked(const LocationUpgrade& upgrade);
  /// It is reusable or not bought yet.
  static bool CanBuy(const LocationUpgrade& upgrade);
  /// The price of the next purchase after `count` of them: rubies for `DIAMONDS_RUBIN`, else money.
  static double GetPrice(const LocationUpgrade& upgrade, std::int64_t count);
  static double GetPrice(const LocationUpgrade& upgrade) { return GetPrice(upgrade, GetUpgradesCount(upgrade)); }

  /// The upgrades with a passive bonus, bought or not.
  static LocationUpgradeCounts GetPassivePurchasesCount();
  static LocationUpgradeCounts GetPassivePurchasesCount(LocationType locationType);
  /// The location's bought upgrades.
  static LocationUpgradeCounts GetPurchasesCount(const Location& location);
  static std::vector<LocationUpgradeType> GetPurchases(const Location& location);

  /// The lowest current price, computed afresh.
  static double UpdateMinUpgradePrice();
  static void SetMinUpgradePrice();
  /// The lowest price as of the last `SetMinUpgradePrice`.
  static double GetMinUpgradePrice();

  /// The upgrade that is this container's storage, or `NONE`.
  static LocationUpgradeType ConvertContainerTypeToUpgrade(ContainerType container);
  /// Grants the upgrade that comes with a location.
  static void ApplyFirstRequiredLocationUpgrade(LocationType locationType);

  /// Takes away everything but the home barrel.
  static void ClearState();
};

}  // namespace Korvane::Gushmore
