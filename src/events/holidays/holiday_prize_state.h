#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// Whether the player has a holiday's pump or barrel.
GUSHMORE_ENUM(HolidayPrizeState, NONE, WAITING, COLLECTED)

}  // namespace Korvane::Gushmore
