#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "extraction/upgrades/machine_upgrade.h"

namespace Korvane::Gushmore {

/// The catalogue of pump upgrades.
class MachineUpgradesContainer final {
 public:
  /// Throws `std::out_of_range` for `NONE`.
  static const MachineUpgrade& Get(MachineUpgradeType type);
  static const std::vector<MachineUpgrade>& GetAll();
  /// The fixed prices of the first workers.
  static std::span<const std::int64_t> GetFirstPumpWorkerUpgrades();
};

}  // namespace Korvane::Gushmore
