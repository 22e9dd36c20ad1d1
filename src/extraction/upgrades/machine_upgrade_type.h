#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// The improvements of the pump. Names are saved.
GUSHMORE_ENUM(MachineUpgradeType, NONE, PUMP_WORKER, PUMP_NEW_PARTS, PUMP_HYDRAULICS, PUMP_CLEAN, PUMP_IMPROVEMENT,
              PUMP_EXPERT, PUMP_HOLE, PUMP_COMPETITOR, PUMP_NANOTECHNOLOGY, PUMP_AIR_ON_OIL)

}  // namespace Korvane::Gushmore
