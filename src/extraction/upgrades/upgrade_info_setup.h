#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "extraction/upgrades/location_upgrade_type.h"
#include "extraction/upgrades/machine_upgrade_type.h"

namespace Korvane::Gushmore {

/// How an upgrade is shown. It all follows from the member's name: `SEA_TANKER` has the picture "upgrades/sea_tanker"
/// and the terms "upgrade_sea_tanker" and "upgrade_sea_tanker_desc".
struct UpgradeInfoSetup {
  static UpgradeInfoSetup Of(LocationUpgradeType type);
  static UpgradeInfoSetup Of(MachineUpgradeType type);

  Sprite icon;
  std::string nameKey;
  std::string descriptionKey;
};

}  // namespace Korvane::Gushmore
