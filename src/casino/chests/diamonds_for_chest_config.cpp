/*
 * Picks the speed-up price by grade; `DIAMOND` and `NONE` share the default of 0, which
 * `ChestUtils::GetSpeedUpPrice` still raises to 1.
 */
#include "casino/chests/diamonds_for_chest_config.h"

namespace Korvane::Gushmore {

GUSHMORE_DATA(DiamondsForChestConfig);

float DiamondsForChestConfig::PricePerSecond(ChestType type) const {
  switch (type) {
    case ChestType::BRONZE:
      return _bronze;
    case ChestType::SILVER:
      return _silver;
    case ChestType::GOLD:
      return _gold;
    default:
      return 0;
  }
}

}  // namespace Korvane::Gushmore
