#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/base/geometry.h"

namespace Korvane::Gushmore {

/// Rounding, clamping and chance for 64-bit amounts.
class MathA final {
 public:
  template <class T>
  static constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    if (value < min) return min;
    return value > max ? max : value;
  }

  /// These look only at the digits that the type can vouch for (15, or 7 of a float): 0.1 * 3 * 10 rounds up to 3.
  static std::int64_t Ceil(double value);
  static std::int64_t Ceil(float value);
  static std::int64_t Floor(float value);

  /// From `min` up to but not including `max` while both fit 31 bits; beyond, each half is drawn by itself.
  static std::int64_t Random(std::int64_t min, std::int64_t max);

  /// The point at `t` (0 to 1) on the curve from `a` to `c` that bends towards `b`.
  static Vec2 Bezier3(Vec2 a, Vec2 b, Vec2 c, float t);
};

}  // namespace Korvane::Gushmore
