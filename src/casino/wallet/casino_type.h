#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// The casino games. The names are analytics values.
GUSHMORE_ENUM(CasinoType, Roulette, Slots, Bugs, Wheel)

}  // namespace Korvane::Gushmore
