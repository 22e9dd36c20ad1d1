#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// The symbols on the reels.
GUSHMORE_ENUM(SlotsPrizeType, Diamond, Oil, OilOneWord, OilThreeWords, Token, Money, Music, None)

}  // namespace Korvane::Gushmore
