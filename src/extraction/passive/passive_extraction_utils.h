#pragma once

#include <cstdint>

#include "extraction/upgrades/location_upgrade.h"
#include "locations/table/location_type.h"

namespace Korvane::Gushmore {

/// The oil per second that location upgrades yield by themselves.
class PassiveExtractionUtils final {
 public:
  /// With the factors of VIP and of progress resets.
  static std::int64_t GetPassiveExtraction(const LocationUpgradeCounts& locationUpgrades);
  /// Of the whole game.
  static std::int64_t GetPassiveExtraction();
  static std::int64_t GetPassiveLocationExtraction(LocationType locationType);
  static std::int64_t GetPassiveExtractionForUpgrade(LocationUpgradeType type, std::int64_t count);
};

}  // namespace Korvane::Gushmore
