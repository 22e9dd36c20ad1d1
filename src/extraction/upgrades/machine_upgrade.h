#pragma once

#include <cstdint>
#include <map>

#include "core/math/obusfacted_long.h"
#include "extraction/upgrades/machine_upgrade_type.h"

namespace Korvane::Gushmore {

/// A row of the catalogue of pump upgrades.
struct MachineUpgrade {
  MachineUpgradeType type;
  ObusfactedLong basePrice;
  std::int64_t machineExtractionBonus;

  bool operator==(const MachineUpgrade& other) const { return type == other.type; }
};

using MachineUpgradeCounts = std::map<MachineUpgradeType, std::int64_t>;

}  // namespace Korvane::Gushmore
