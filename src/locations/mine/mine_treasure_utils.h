#pragma once

#include "locations/mine/ground_type.h"

namespace Korvane::Gushmore {

/// What the treasures of the shaft are worth.
class MineTreasureUtils final {
 public:
  /// How much of its kind a newly dug treasure holds.
  static float DrawValue(GroundType type);
  static void Pay(GroundType type, float value);
};

}  // namespace Korvane::Gushmore
