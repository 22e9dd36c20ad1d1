#pragma once

#include "engine/content/fields.h"

namespace Korvane::Gushmore {

/// The colour of a pocket or of a spot on the table.
GUSHMORE_ENUM(RoulettePointType, Red, Blue, Yellow, Zero)

/// A pocket of the roulette's wheel.
struct BetPlace {
  void Declare(Fields& fields) { fields("number", number)("type", type); }

  int number = 0;
  RoulettePointType type = RoulettePointType::Zero;
};

}  // namespace Korvane::Gushmore
