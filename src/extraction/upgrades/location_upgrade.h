#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/grants/price_type.h"
#include "core/math/obusfacted_long.h"
#include "extraction/upgrades/location_upgrade_type.h"

namespace Korvane::Gushmore {

/// A row of the catalogue of location upgrades. Each bonus is what one purchase adds.
struct LocationUpgrade {
  LocationUpgradeType type;
  bool reusable;
  ObusfactedLong basePrice;
  PriceType priceType;
  /// What must be bought first, or `NONE`.
  LocationUpgradeType dependency;
  std::int64_t passiveExtractionBonus;
  std::int64_t containerVolumeBonus;
  std::int64_t containerExtractionBonus;

  bool operator==(const LocationUpgrade& other) const { return type == other.type; }
  /// For the log.
  std::string ToString() const;
};

using LocationUpgradeCounts = std::map<LocationUpgradeType, std::int64_t>;

}  // namespace Korvane::Gushmore
