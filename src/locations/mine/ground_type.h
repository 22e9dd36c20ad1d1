#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// What a cell of the shaft holds. The values are saved.
GUSHMORE_ENUM(GroundType, NONE, DESTROYED, DARK, REGULAR, STONE_1, STONE_2, BOMB, OIL, SILVER_TOKEN, DIAMOND_RUBY,
              BRONZE_CASE, SILVER_CASE, GOLD_CASE, MICROCIRCUIT)

}  // namespace Korvane::Gushmore
