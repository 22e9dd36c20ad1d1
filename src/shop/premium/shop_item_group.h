#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// The shop's tabs as analytics know them.
GUSHMORE_ENUM(ShopItemGroup, open_diamonds = 53, open_kits = 54, open_diamonds_cases = 55, open_prem_pumps = 56)

}  // namespace Korvane::Gushmore
