#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// What the equipment shop offers to do with an item.
// clang-format off
GUSHMORE_ENUM(CustomItemState,
  NONE, BUY_FOR_MONEY, BUY_FOR_DIAMONDS, BUY_FOR_CHRISTMAS_TOYS, BUY_FOR_PUMPKINS, WAIT_FOR_APPLY, APPLIED, CLOSED,
  RENT, IS_RENTED, IS_COOLDOWN, OPEN_IN_EVENT)
// clang-format on

}  // namespace Korvane::Gushmore
