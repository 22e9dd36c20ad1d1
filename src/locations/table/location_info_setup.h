#pragma once

#include <string>

#include "engine/base/strings.h"
#include "extraction/upgrades/upgrade_info_setup.h"
#include "locations/table/location_type.h"

namespace Korvane::Gushmore {

/// How a location and its upgrades are shown. Panels and lists look the same everywhere, so no file is needed.
struct LocationInfoSetup {
  LocationType type = LocationType::NONE;

  /// The term of the location's name, as in "location_big_city".
  std::string NameKey() const { return "location_" + ToLower(EnumName(type)); }
  static UpgradeInfoSetup GetInfoSetup(LocationUpgradeType upgrade) { return UpgradeInfoSetup::Of(upgrade); }
};

}  // namespace Korvane::Gushmore
