#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// The two reward tracks of the battle pass. The names are saved.
GUSHMORE_ENUM(BattlePassItemRewardType, REGULAR, VIP)

}  // namespace Korvane::Gushmore
