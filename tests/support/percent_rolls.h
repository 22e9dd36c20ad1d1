#pragma once

#include <cstdint>
#include <functional>

#include "casino/prizes/percent_roll.h"
#include "engine/base/random.h"

namespace Korvane::Gushmore {

/// Seeds the generator so that the next `RollPercent` is one that `wanted` accepts.
inline void RigNextPercentRoll(const std::function<bool(int)>& wanted) {
  std::uint64_t seed = 0;
  do {
    Random::Seed(++seed);
  } while (!wanted(RollPercent()));
  Random::Seed(seed);
}

}  // namespace Korvane::Gushmore
