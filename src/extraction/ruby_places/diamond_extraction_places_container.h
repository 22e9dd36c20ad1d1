#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/clock.h"
#include "extraction/ruby_places/diamond_extraction_place.h"
#include "extraction/upgrades/location_upgrade_type.h"

namespace Korvane::Gushmore {

/// A row of the catalogue of ruby places.
struct DiamondExtractionPlaceData {
  DiamondExtractionPlace type;
  LocationUpgradeType mainUpgrade;
  LocationUpgradeType secondaryUpgrade;
  std::int64_t durationHours;
  std::int64_t minYieldCount;
  /// Sets the price of a start; a yield always stays below it.
  std::int64_t maxYieldCount;

  Ticks Duration() const { return durationHours * kTicksPerHour; }
};

/// The catalogue of the jungle's ruby places.
class DiamondExtractionPlacesContainer final {
 public:
  /// Throws `std::out_of_range` for `NONE`.
  static const DiamondExtractionPlaceData& Get(DiamondExtractionPlace place);
  static const std::vector<DiamondExtractionPlaceData>& GetAll();
};

}  // namespace Korvane::Gushmore
