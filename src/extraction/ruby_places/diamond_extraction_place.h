#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// The jungle's places that yield rubies. The names are saved.
GUSHMORE_ENUM(DiamondExtractionPlace, NONE, WELL, TRAILER, PUMP)

/// Follows from the upgrades, the saved start and the clock.
GUSHMORE_ENUM(DiamondExtractionPlaceState, NONE, BLOCKED, WAITING, IN_PROGRESS, COMPLETED)

}  // namespace Korvane::Gushmore
