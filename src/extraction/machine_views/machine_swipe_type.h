#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// How a pump is worked, as analytics report it.
GUSHMORE_ENUM(MachineSwipeType, TAP, TOUCH, SWIPE, SHAKE, AUTO)

}  // namespace Korvane::Gushmore
