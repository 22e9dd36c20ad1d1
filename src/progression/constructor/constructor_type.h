#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// The pumps that are assembled from parts. Names and numbers are saved.
GUSHMORE_ENUM(ConstructorType, BRONZE, BRONZE_DOUBLE, SILVER, SILVER_DOUBLE, GOLD, GOLD_DOUBLE)

}  // namespace Korvane::Gushmore
