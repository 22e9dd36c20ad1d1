#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// Which slot layout draws the parts.
GUSHMORE_ENUM(ConstructorHandsType, ONE_HANDED, TWO_HANDED)

}  // namespace Korvane::Gushmore
