#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// The names are the keys of the rent records: plain for the gold items, ZOMBIE_ for the cactus items.
// clang-format off
GUSHMORE_ENUM(RentTypes,
  NONE, PUMP_START, PUMP_TICKS, BARREL_START, BARREL_TICKS, PUMP_COOLDOWN, PUMP_COOLDOWN_TICKS, BARREL_COOLDOWN,
  BARREL_COOLDOWN_TICKS, ZOMBIE_PUMP_START, ZOMBIE_PUMP_TICKS, ZOMBIE_BARREL_START, ZOMBIE_BARREL_TICKS,
  ZOMBIE_PUMP_COOLDOWN, ZOMBIE_PUMP_COOLDOWN_TICKS, ZOMBIE_BARREL_COOLDOWN, ZOMBIE_BARREL_COOLDOWN_TICKS)
// clang-format on

}  // namespace Korvane::Gushmore
