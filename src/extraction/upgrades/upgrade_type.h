#pragma once

#include "engine/base/enum.h"

namespace Korvane::Gushmore {

/// Which list the upgrades dialog shows.
GUSHMORE_ENUM(UpgradeType, NONE, LOCATION, MACHINE)

}  // namespace Korvane::Gushmore
