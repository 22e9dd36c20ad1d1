#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// The three kits, each of which includes the one before.
GUSHMORE_ENUM(PremKitType, START, PRO, VIP)

}  // namespace Korvane::Gushmore
