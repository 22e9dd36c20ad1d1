/*
 * Scales the cheaper of the lowest location and machine upgrade prices into the bonus.
 */
#include "progression/bonuses/money_bonus.h"

#include "engine/base/numbers.h"
#include "extraction/upgrades/location_upgrade_utils.h"
#include "extraction/upgrades/machine_upgrade_utils.h"

namespace Korvane::Gushmore {

std::int64_t MoneyBonus::Amount() {
  const double location = LocationUpgradeUtils::GetMinUpgradePrice();
  const double machine = MachineUpgradeUtils::GetMinUpgradePrice();
  // Location 1000 and machine 400 give 1600; location 400 and machine 1000 give 300.
  return Saturate(location >= machine ? machine * 4 : location * 0.75);
}

}  // namespace Korvane::Gushmore
