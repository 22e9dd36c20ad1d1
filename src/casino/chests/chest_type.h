#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// The grades of chest. Names and numbers are saved.
GUSHMORE_ENUM(ChestType, NONE, BRONZE, SILVER, GOLD, DIAMOND)

}  // namespace Korvane::Gushmore
