#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// A page of the premium shop.
GUSHMORE_ENUM(ShopPageType, NONE, DIAMONDS, CHESTS, PUMPS, MINE, VIP, KITS)

}  // namespace Korvane::Gushmore
