#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// Where a received part came from.
GUSHMORE_ENUM(ConstructorPlace, chest, wheel_casino, wheel_daily, forge, task)

}  // namespace Korvane::Gushmore
