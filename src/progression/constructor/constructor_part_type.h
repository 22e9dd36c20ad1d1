#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// The parts of one pump. Names and numbers are saved.
// clang-format off
GUSHMORE_ENUM(ConstructorPartType,
  PART_00, PART_01, PART_02, PART_03, PART_04, PART_05, PART_06, PART_07, PART_08, PART_09, PART_10, PART_11, PART_12,
  PART_13, PART_14)
// clang-format on

}  // namespace Korvane::Gushmore
