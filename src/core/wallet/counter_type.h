#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// The currencies of the wallet. The names are saved.
// clang-format off
GUSHMORE_ENUM(CounterType,
  NONE = 0,
  OIL = 1,
  MONEY = 2,
  DIAMONDS = 3,
  RUBIES = 4,
  DETAILS = 5,
  CASINO_TOKENS = 6,
  CASINO_TICKETS = 7,
  LABORATORY_VALUES = 8,
  MINED_RUBIES = 9)
// clang-format on

}  // namespace Korvane::Gushmore
