#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// The sizes of oil fountain. Numbers are saved.
GUSHMORE_ENUM(OilFountainType, SMALL, MIDDLE, BIG)

}  // namespace Korvane::Gushmore
