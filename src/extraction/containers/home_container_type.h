#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// The kinds of home barrel. Names and numbers are saved.
GUSHMORE_ENUM(HomeContainerType, NONE, NORMAL, ZOMBIE, GIRL, ACCELEROMETER, CLICK, BLACK, BRONZE, SILVER, GOLD, COWBOY,
              CACTUS, AUTO, FINGER, NORMAL_DOUBLE, BRONZE_DOUBLE, SILVER_DOUBLE, GOLD_DOUBLE, CHRISTMAS, HALLOWEEN,
              BIG_OIL_EVENT)

}  // namespace Korvane::Gushmore
