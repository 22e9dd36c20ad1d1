#pragma once

#include <optional>

#include "core/math/math_a.h"

namespace Korvane::Gushmore {

/// The way between two points: straight, or bent towards a middle one.
struct Course {
  /// A straight course never overshoots.
  Vec2 At(float share) const {
    return middle ? MathA::Bezier3(start, *middle, dest, share) : Lerp(start, dest, Clamp01(share));
  }

  Vec2 start;
  std::optional<Vec2> middle;
  Vec2 dest;
};

}  // namespace Korvane::Gushmore
