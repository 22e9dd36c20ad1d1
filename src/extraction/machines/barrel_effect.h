#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// The effect icons that describe a pump or a barrel.
GUSHMORE_ENUM(BarrelEffect, StealProtection, Diamonds, Oil, Capacity, Speed, Shake, Touch, Auto, Scan)

}  // namespace Korvane::Gushmore
