#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// The drawings of the laboratory. The names are saved.
// clang-format off
GUSHMORE_ENUM(ResearchType,
  NONE, PUMP_ACCELEROMETER, BARREL_ACCELEROMETER, PUMP_CLICK, BARREL_CLICK, PUMP_AUTO, BARREL_AUTO, PUMP_FINGER,
  BARREL_FINGER, PUMP_COWBOY, BARREL_COWBOY, PUMP_NORMAL_DOUBLE, BARREL_NORMAL_DOUBLE)
// clang-format on

}  // namespace Korvane::Gushmore
