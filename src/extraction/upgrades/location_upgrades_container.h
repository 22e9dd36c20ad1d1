#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "extraction/upgrades/location_upgrade.h"

namespace Korvane::Gushmore {

/// The catalogue of location upgrades.
class LocationUpgradesContainer final {
 public:
  /// Throws `std::out_of_range` for `NONE`.
  static const LocationUpgrade& Get(LocationUpgradeType type);
  static std::vector<LocationUpgrade> Get(const std::vector<LocationUpgradeType>& types);
  static const std::vector<LocationUpgrade>& GetAll();
  /// The fixed prices of `BARREL_BARREL`.
  static std::span<const std::int64_t> GetFirstBarrelPetrolUpgrades();
};

}  // namespace Korvane::Gushmore
