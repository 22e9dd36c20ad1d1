#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// The three strips of the big city.
GUSHMORE_ENUM(CityUpgradeType, City, Boat, Farm)

}  // namespace Korvane::Gushmore
