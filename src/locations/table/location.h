#pragma once

#include <string>
#include <vector>

#include "core/math/obusfacted_long.h"
#include "engine/base/clock.h"
#include "extraction/containers/container_type.h"
#include "extraction/upgrades/location_upgrade_type.h"
#include "locations/table/location_type.h"

namespace Korvane::Gushmore {

/// A row of the location table.
struct Location {
  LocationType type;
  /// In money; 0 when not for sale.
  ObusfactedLong price;
  /// The wait of a timed unlock; 0 when there is none.
  int unlockMinutes;
  ContainerType containerType;
  std::string sceneName;
  std::vector<LocationUpgradeType> upgrades;

  Ticks UnlockDuration() const { return unlockMinutes * kTicksPerMinute; }
};

}  // namespace Korvane::Gushmore
