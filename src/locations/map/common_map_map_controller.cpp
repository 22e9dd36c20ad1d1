/*
 * Reads the location type from its marker once, in Start, finds the upgrade that stands for its
 * building and shows either the building or the trees. A type outside the switch leaves both as
 * the scene set them. The choice is not made again later, so a purchase shows when this component
 * next starts.
 */
#include <optional>
#include <vector>

#include "extraction/upgrades/location_upgrade_utils.h"
#include "locations/map/map_marker.h"

namespace Korvane::Gushmore {

namespace {

// Empty for a type that has no case here, such as HOME or LABORATORY, and Start then returns
// early.
std::optional<LocationUpgradeType> BuildingOf(LocationType location) {
  using enum LocationUpgradeType;
  // clang-format off
  switch (location) {
    case LocationType::DESERT: return DESERT_OILPUMP;
    case LocationType::SEA: return SEA_TANKER;
    case LocationType::WAR: return WAR_BARREL;
    case LocationType::MOON: return MOON_STATION;
    case LocationType::ASTEROID: return ASTEROID_ROBOT;
    case LocationType::ISLAND: return ISLAND_HOME_ONE;
    case LocationType::UNDERWATER: return UNDERWATER_BARREL;
    case LocationType::SIBERIA: return SIBERIA_FACTORY;
    case LocationType::JUNGLE: return JUNGLE_WELL;
    case LocationType::MARS: return MARS_MODULE;
    default: return std::nullopt;
  }
  // clang-format on
}

}  // namespace

/// Shows a location's building on the map once it is bought, and trees until then.
class CommonMapMapController final : public Component {
 public:
  void Declare(Fields& fields) override { fields("marker", _marker)("mapObj", _mapObj)("trees", _trees); }

 private:
  void Start() override {
    const std::optional<LocationUpgradeType> building = BuildingOf(_marker->Type());
    if (!building) return;
    // A count of 0 shows the trees, and 1 or more shows the building, never both.
    const bool built = LocationUpgradeUtils::GetUpgradesCount(*building) > 0;
    _mapObj->SetActive(built);
    for (const Ref<Object>& tree : _trees) tree->SetActive(!built);
  }

  Ref<MapMarker> _marker;
  Ref<Object> _mapObj;
  std::vector<Ref<Object>> _trees;
};

GUSHMORE_COMPONENT(CommonMapMapController);

}  // namespace Korvane::Gushmore
