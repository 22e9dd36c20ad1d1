#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// Where a speaking character stands.
GUSHMORE_ENUM(SkinPosition, LEFT = 1, LEFT_LOWER, RIGHT, RIGHT_LOWER)

}  // namespace Korvane::Gushmore
