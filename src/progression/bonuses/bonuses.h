#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// The timed bonuses and income multipliers. The names are saved.
GUSHMORE_ENUM(Bonuses, X1, X2, X3, AUTO, SPEED_UP, NONE, DRONE, MEGAPUMP, MONEY, BigOilEventX2Bonus)

}  // namespace Korvane::Gushmore
