#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// How a price is paid.
// clang-format off
GUSHMORE_ENUM(PriceType,
  NONE = 0,
  MONEY = 1,
  DIAMONDS = 2,
  MONEY_BY_DIAMOND_PRICE = 3,
  REAL_MONEY = 4,
  DIAMONDS_RUBIN = 5,
  CHRISTMAS_TOY = 6,
  SMITH_CURRENCY = 7,
  LAB_CURRENCY = 8,
  PUMPKINS = 9,
  ADS = 10,
  FREE = 11)
// clang-format on

}  // namespace Korvane::Gushmore
