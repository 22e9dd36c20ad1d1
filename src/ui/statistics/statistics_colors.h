#pragma once

#include "engine/base/geometry.h"
#include "engine/content/fields.h"

namespace Korvane::Gushmore {

/// The colours in which the statistics grade a fill level or a wait.
struct StatisticsColors {
  /// Stands for every figure of a place that is closed.
  static constexpr const char* kClosedMark = "x";

  void Declare(Fields& fields) { fields("red", red)("yellow", yellow)("green", green)("gray", gray); }

  Color red;
  Color yellow;
  Color green;
  Color gray;
};

}  // namespace Korvane::Gushmore
