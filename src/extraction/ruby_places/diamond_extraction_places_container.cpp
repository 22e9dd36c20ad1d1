/*
 * Holds the fixed terms of each ruby place and finds them by place. The view, the price and the
 * state of a run all read from these rows.
 */
#include "extraction/ruby_places/diamond_extraction_places_container.h"

#include "core/catalogue/catalogue.h"

namespace Korvane::Gushmore {

const DiamondExtractionPlaceData& DiamondExtractionPlacesContainer::Get(DiamondExtractionPlace place) {
  return RowOf(GetAll(), place);
}

// WELL needs both its upgrades, runs for 3 hours, costs the price of 4 rubies to start and yields
// 2 or 3.
const std::vector<DiamondExtractionPlaceData>& DiamondExtractionPlacesContainer::GetAll() {
  using enum DiamondExtractionPlace;
  using Up = LocationUpgradeType;
  // clang-format off
  static const std::vector<DiamondExtractionPlaceData> kRows = {
    // place, its two upgrades, hours, bounds of the yield
    {WELL,    Up::JUNGLE_WELL_CARRIAGE, Up::JUNGLE_WELL,           3, 2,  4},
    {TRAILER, Up::JUNGLE_TRAILER,       Up::JUNGLE_TRAILER_RAILS, 10, 5,  7},
    {PUMP,    Up::JUNGLE_PUMP_CARRIAGE, Up::JUNGLE_PUMP,           7, 8, 10},
  };
  // clang-format on
  return kRows;
}

}  // namespace Korvane::Gushmore
