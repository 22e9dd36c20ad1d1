#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// The kinds of effect that a pump or a barrel advertises.
GUSHMORE_ENUM(BarrelEffect, StealProtection, Diamonds, Oil, Capacity, Speed, Shake, Touch, Auto, Scan)

}  // namespace Korvane::Gushmore
