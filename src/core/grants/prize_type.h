#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// What a reward consists of.
// clang-format off
GUSHMORE_ENUM(PrizeType,
  NONE = 0,
  Money = 1,
  Oil = 2,
  Diamond = 3,
  Ruby = 4,
  GoldTokens = 5,
  SilverTokens = 6,
  Picks = 7,
  SmallDynamites = 8,
  BigDynamites = 9,
  ConstructorPart = 10,
  CaseBronze = 11,
  CaseSilver = 12,
  CaseGold = 13,
  CaseBrilliant = 14,
  Skull = 15,
  Case = 16,
  Microcircuit = 17,
  Stock = 18,
  Ticket = 19,
  Halloween = 20,
  Toy = 21,
  BONUS_MEGA_PUMP = 22,
  BONUS_SPEED_UP = 23,
  BONUS_MONEY = 24,
  BONUS_DRONE = 25,
  BONUS_AUTO = 26,
  BONUS_X2 = 27,
  CONTRACT_EXCHANGE = 28,
  BIG_OIL_SKIP_EXTRACT = 29)
// clang-format on

}  // namespace Korvane::Gushmore
