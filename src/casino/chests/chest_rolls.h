#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "casino/chests/chest_type.h"
#include "casino/prizes/percent_roll.h"
#include "core/grants/prize_type.h"

namespace Korvane::Gushmore {

/// The content of one cell of a chest.
struct RolledPrize {
  PrizeType type = PrizeType::NONE;
  std::int64_t amount = 1;
};

/// The 3, 4, 5 or 10 prizes of a chest. Oil and money grow with the volume of the barrel at home.
std::vector<RolledPrize> RollChestPrizes(ChestType grade, std::int64_t homeVolume,
                                         const std::function<int()>& rollPercent = RollPercent);

}  // namespace Korvane::Gushmore
