#pragma once

#include <cstdint>
#include <iterator>

#include "engine/base/geometry.h"

namespace Korvane::Gushmore {

/// The game's one source of chance: the same seed gives the same draws on every machine.
class Random {
 public:
  static void Seed(std::uint64_t seed);

  /// From `min` up to but not including `end`; `min` when the range is empty.
  static int Range(int min, int end);
  /// From `min` to `max`, both included.
  static float Range(float min, float max);
  /// From 0 to 1, both included.
  static float Value() { return Range(0.0F, 1.0F); }
  static Vec2 InsideUnitCircle();

  /// One element of a list that is not empty.
  template <class List>
  static auto Pick(const List& list) {
    return list.at(Range(0, static_cast<int>(std::size(list))));
  }
};

}  // namespace Korvane::Gushmore
